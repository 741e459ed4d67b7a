#include "PackChecker.hpp"

#include "AuthorFixtures.hpp"
#include "ContactSheet.hpp"
#include "PackLayout.hpp"
#include "PackWriter.hpp"
#include "PartAuthor.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace author {
namespace {

// The picture is drawn in units and stored at the pack's pixel density.
constexpr int SIZE = PartAuthor::PICTURE_SIZE;
constexpr int DENSITY = PartAuthor::PIXEL_DENSITY;
const Rgb BACKGROUND{200, 200, 200};
const Rgb SQUARE{150, 30, 200};
const char* const ID = "fixture_01";

// A pack of one picture with eight squares recoloured mainly in hue (normal parts, enough for every mode) and
// one striped object that the modified copy lost, authored as the tool does it.
class PackCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _original = Flat(SIZE, BACKGROUND);
        for (int i = 0; i < 8; ++i) {
            Square(_original, 40 + (i % 4) * 120, 80 + (i / 4) * 140, 56, {200, 70, 70});
        }
        _modified = _original;
        for (int i = 0; i < 8; ++i) {
            Square(_modified, 40 + (i % 4) * 120, 80 + (i / 4) * 140, 56, SQUARE);
        }
        Stripes(_original, 230, 400, 48);
        _original = Doubled(_original);
        _modified = Doubled(_modified);
        ASSERT_TRUE(_original.Save(_pack.Path() / "original.png"));
        ASSERT_TRUE(_modified.Save(_pack.Path() / (std::string(ID) + ".modified.png")));

        const host::Result<AuthoredPicture> cut = PartAuthor::Cut(_original, _modified, "fixture", DENSITY);
        ASSERT_TRUE(cut) << cut.Error().message;
        const AuthoredPicture& authored = *cut;
        ASSERT_EQ(authored.parts.size(), 9u);
        ASSERT_TRUE(authored.parts.back().flipped);
        const PackWriter writer(_pack.Path());
        const host::Result<void> picture =
            writer.WritePicture(ID, "Fixture", _pack.Path() / "original.png", authored);
        ASSERT_TRUE(picture) << picture.Error().message;
        const host::Result<void> theme = writer.WriteTheme("Fixture", 1, Flat(64, BACKGROUND));
        ASSERT_TRUE(theme) << theme.Error().message;
        const nlohmann::json modes = nlohmann::json::parse(TemporaryFolder::ReadFile(
            std::filesystem::path(DUPLORA_TEST_SOURCE_DIR) / "assets/puzzles/modes.json"));
        const host::Result<void> catalogue = writer.WriteCatalogue(modes, {ID});
        ASSERT_TRUE(catalogue) << catalogue.Error().message;
    }

    std::vector<std::string> Check() { return PackChecker(_pack.Path(), _pack.Path()).Check(); }

    nlohmann::json Record() {
        return nlohmann::json::parse(
            TemporaryFolder::ReadFile(PackLayout::Record(_pack.Path(), PackLayout::PicturePath(ID))));
    }
    void Rewrite(const nlohmann::json& record) {
        TemporaryFolder::WriteFile(PackLayout::Record(_pack.Path(), PackLayout::PicturePath(ID)),
                                   record.dump());
    }
    std::filesystem::path PartFile(std::size_t part) {
        return PackLayout::Sprite(_pack.Path(), PackLayout::PartSprite(ID, part));
    }
    // Paints a part's square (its patch's pixels of the square's new colour) in another colour.
    void RecolourPart(std::size_t part, Rgb colour) {
        auto loaded = Image::Load(PartFile(part));
        ASSERT_TRUE(loaded) << loaded.Error().message;
        Image& patch = loaded.Value();
        for (int y = 0; y < patch.Height(); ++y) {
            for (int x = 0; x < patch.Width(); ++x) {
                if (patch.At(x, y)[3] != 0 && patch.At(x, y)[0] == SQUARE.r &&
                    patch.At(x, y)[1] == SQUARE.g) {
                    patch.At(x, y)[0] = colour.r;
                    patch.At(x, y)[1] = colour.g;
                    patch.At(x, y)[2] = colour.b;
                }
            }
        }
        ASSERT_TRUE(patch.Save(PartFile(part)));
    }

    TemporaryFolder _pack;
    Image _original;
    Image _modified;
};

TEST_F(PackCheckerTest, AuthoredPackIsSound) {
    EXPECT_EQ(Check(), std::vector<std::string>{});
}

TEST_F(PackCheckerTest, ReportsEveryUnfairPart) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {"a hue-only change graded easy",
         [this] {
             nlohmann::json record = Record();
             record["_puzzleImageParts"][0]["_imageDifficulty"] = 0;
             Rewrite(record);
         },
         "part 0 changes mainly hue"},
        {"a grade its pixels do not bear out",
         [this] {
             nlohmann::json record = Record();
             record["_puzzleImageParts"][1]["_imageDifficulty"] = 2;
             Rewrite(record);
         },
         "part 1 is graded HARD, its pixels measure NORMAL"},
        {"a recolour of hue alone",
         [this] {
             RecolourPart(3, {188, 32, 224});
         },
         "part 3 is too faint to see plainly (dE 33.4 (at least 10.0), dL 0.0 (at least 5.0))"},
        {"a faint shade",
         [this] {
             RecolourPart(4, {214, 86, 86});
         },
         "part 4 is too faint to see plainly (dE"},
        {"a part off its picture",
         [this] {
             // Moved right by whole pixels until its patch reaches 8 pixels past the picture's edge.
             nlohmann::json record = Record();
             const auto patch = Image::Load(PartFile(5));
             ASSERT_TRUE(patch) << patch.Error().message;
             const int width = patch->Width();
             record["_puzzleImageParts"][5]["_position"][0] = SIZE * 0.5 - width * 0.5 / DENSITY + 8;
             Rewrite(record);
         },
         "part 5 lies off its picture"},
        {"a part too small to find",
         [this] {
             // A bold 16-pixel square in place of the first square's patch, centred where it was.
             Image tiny = Flat(16 * DENSITY, {0, 0, 0});
             ASSERT_TRUE(tiny.Save(PartFile(2)));
         },
         "part 2 is 16 pixels across"},
        {"a removal whose patch shows the emptier side",
         [this] {
             // The picture keeps the object and the patch carries the background: as cut before flips.
             const auto loaded = Image::Load(PartFile(8));
             ASSERT_TRUE(loaded) << loaded.Error().message;
             const Image& flippedPatch = loaded.Value();
             Image emptier = flippedPatch;
             const nlohmann::json record = Record();
             const auto& position = record["_puzzleImageParts"][8]["_position"];
             const int left = static_cast<int>((position[0].get<double>() + SIZE * 0.5) * DENSITY -
                                               flippedPatch.Width() * 0.5);
             const int top = static_cast<int>((SIZE * 0.5 - position[1].get<double>()) * DENSITY -
                                              flippedPatch.Height() * 0.5);
             for (int y = 0; y < emptier.Height(); ++y) {
                 for (int x = 0; x < emptier.Width(); ++x) {
                     std::copy(_modified.At(left + x, top + y), _modified.At(left + x, top + y) + 3,
                               emptier.At(x, y));
                 }
             }
             ASSERT_TRUE(emptier.Save(PartFile(8)));
             ASSERT_TRUE(_original.Save(PackLayout::Sprite(_pack.Path(), PackLayout::PictureSprite(ID))));
         },
         "part 8 shows less than the picture under it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.spoil();
        const std::vector<std::string> problems = Check();
        bool found = false;
        for (const std::string& problem : problems) {
            found |= problem.find(c.problem) != std::string::npos && problem.find(ID) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.problem << " among " << ::testing::PrintToString(problems);
    }
}

TEST_F(PackCheckerTest, ContactSheetShowsBothCopiesWithTheDifferencesOutlined) {
    const auto file = _pack.Path() / "contact-sheet.png";
    const host::Result<void> written = ContactSheet::Write(_pack.Path(), file);
    ASSERT_TRUE(written) << written.Error().message;
    const auto loaded = Image::Load(file);
    ASSERT_TRUE(loaded) << loaded.Error().message;
    const Image& sheet = loaded.Value();
    // One row of one pair: a margin, the picture, a gap, the picture with its patches.
    constexpr int COPY = ContactSheet::COPY_SIZE;
    ASSERT_EQ(sheet.Height(), 32 + COPY + 32);
    ASSERT_EQ(sheet.Width(), 32 + ContactSheet::PAIRS_PER_ROW * (2 * COPY + 8 + 32));
    const int scale = SIZE / COPY; // picture units to a sheet pixel
    const auto at = [&](int copy, int x, int y) {
        return sheet.At(32 + copy * (COPY + 8) + x / scale, 32 + y / scale);
    };
    // The first square (at 40, 80, 56 across) is the picture's red on the left, the patch's violet on
    // the right, and its normal part is outlined in amber on both, where its patch (3 pixels wider on
    // each side) begins.
    EXPECT_EQ(Image::Difference(at(0, 68, 108), _original.At(68 * DENSITY, 108 * DENSITY)), 0);
    EXPECT_EQ(Image::Difference(at(1, 68, 108), _modified.At(68 * DENSITY, 108 * DENSITY)), 0);
    const std::uint8_t amber[4] = {255, 176, 0, 255};
    for (int copy : {0, 1}) {
        EXPECT_EQ(Image::Difference(at(copy, 38, 78), amber), 0) << copy;
    }
}

} // namespace
} // namespace author
