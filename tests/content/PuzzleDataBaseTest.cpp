/*
 * Checks the loading of the puzzle catalogue in two ways: against the shipped assets, whose
 * tuning, pictures and patches must make playable rounds, and against a two-picture pack that each
 * test builds in its own folder. For the small pack, the set-up prepares the records as JSON in
 * memory, a test may change them, and `Load` writes them out, makes the pack manifest and loads
 * through a fresh store. A change to a record therefore has to come before `Load`. The table at
 * the end breaks one thing per case and expects a refusal that names the file at fault.
 */
#include "content/PuzzleDataBase.hpp"

#include "content/FindMixRule.hpp"
#include "host/HostLogCapture.hpp"
#include "host/ResourceStore.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace content {
namespace {

namespace fs = std::filesystem;
using host::Json;

// The tests only read and copy from this folder; what they write goes under the test binary
// folder.
const fs::path SHIPPED = DUPLORA_TEST_ASSETS_DIR;

// Sums the rule's answer over the patches, giving the number of differences a round under that
// rule can draw from. For the small pack's first picture, with two HARD patches, the basic mode's
// rule gives 0 and the challenge mode's rule gives 2.
int Admitted(const PuzzleImageData& picture, FindMixRule rule) {
    int count = 0;
    for (const PuzzleImagePart& part : picture.PuzzleImageParts()) {
        count += FindMixRuleUtil::IsAdmitted(rule, part.ImageDifficulty());
    }
    return count;
}

// --- The shipped pack -------------------------------------------------------------------------

class ShippedPack : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so the tests use `_catalogue`
    // without checking it for null.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(SHIPPED / "Data/PuzzleDataBase.json")) << "build the assets target first";
        auto loaded = PuzzleDataBase::Load(_store);
        ASSERT_TRUE(loaded) << loaded.Error().message;
        _catalogue = std::move(loaded).Value();
    }

    // Members are destroyed in reverse order, so the store outlives the fixture's hold on the
    // catalogue loaded through it.
    host::ResourceStore _store{SHIPPED};
    std::shared_ptr<const PuzzleDataBase> _catalogue;
};

// The numbers repeat the shipped tuning, so a deliberate change to a mode's record has to be made
// here as well.
TEST_F(ShippedPack, ModesCarryTheirTuning) {
    const PuzzleModeData& basic = _catalogue->ThemeBasicModeData();
    EXPECT_EQ(basic.PlayMode(), PlayMode::THEME_BASIC);
    EXPECT_FLOAT_EQ(basic.LimitTime(), 90.0f);
    EXPECT_EQ(basic.FindMinCount(), 3);
    EXPECT_EQ(basic.FindMaxCount(), 5);
    EXPECT_EQ(basic.FindMixRule(), FindMixRule::easy_nomal);
    EXPECT_FLOAT_EQ(basic.RoundTimeBonus(), 20.0f);
    EXPECT_FLOAT_EQ(basic.RoundTimePenalty(), 5.0f);
    EXPECT_FLOAT_EQ(basic.AdTimeBonus(), 30.0f);

    const PuzzleModeData& master = _catalogue->ThemeMasterModeData();
    EXPECT_EQ(master.PlayMode(), PlayMode::THEME_MASTER);
    EXPECT_FLOAT_EQ(master.LimitTime(), 60.0f);
    EXPECT_EQ(master.FindMinCount(), 5);
    EXPECT_EQ(master.FindMaxCount(), 7);
    EXPECT_EQ(master.FindMixRule(), FindMixRule::nomal_hard);
    EXPECT_FLOAT_EQ(master.RoundTimeBonus(), 15.0f);
    EXPECT_FLOAT_EQ(master.RoundTimePenalty(), 7.0f);

    const PuzzleModeData& challange = _catalogue->ChallangeModeData();
    EXPECT_EQ(challange.PlayMode(), PlayMode::CHALLANGE);
    EXPECT_FLOAT_EQ(challange.LimitTime(), 60.0f);
    EXPECT_EQ(challange.FindMixRule(), FindMixRule::easy_nomal_hard);
    EXPECT_FLOAT_EQ(challange.RoundTimeBonus(), 10.0f);
    EXPECT_FLOAT_EQ(challange.RoundTimePenalty(), 3.0f);
}

// Walks the main list once, checking each picture by itself and counting pictures per theme name
// for the totals after the loop.
TEST_F(ShippedPack, EveryPictureIsPlayableInEveryModeItAppearsIn) {
    std::map<std::string, int> pictures;
    std::set<std::string> ids;
    for (const auto& picture : _catalogue->MainPuzzleData()) {
        ASSERT_NE(picture, nullptr);
        // `insert` reports false in `second` when the id is already in the set, so a repeated id
        // fails at its second appearance.
        EXPECT_TRUE(ids.insert(picture->Id()).second) << picture->Id();
        ASSERT_NE(picture->PuzzleThemeData(), nullptr) << picture->Id();
        const std::string& theme = picture->PuzzleThemeData()->ThemeName();
        ++pictures[theme];
        ASSERT_NE(picture->ImageSprite(), nullptr);
        // Pictures hold two pixels to each unit of the 512-unit picture, and their patches too.
        EXPECT_EQ(picture->ImageSprite()->Width(), 1024);
        EXPECT_EQ(picture->ImageSprite()->Height(), 1024);
        EXPECT_FLOAT_EQ(picture->ImageSprite()->PixelsPerUnit(), 2.0f);
        EXPECT_EQ(picture->PuzzlePartCount(), static_cast<int>(picture->PuzzleImageParts().size()));
        for (const PuzzleImagePart& part : picture->PuzzleImageParts()) {
            ASSERT_NE(part.PartSprite(), nullptr);
            EXPECT_FLOAT_EQ(part.PartSprite()->PixelsPerUnit(), 2.0f);
            // Every patch lies inside the picture, whose centre is the origin.
            const float half = part.PartSprite()->Width() / part.PartSprite()->PixelsPerUnit() * 0.5f;
            // Half the width in units is the patch's reach from its centre: 100 pixels at 2 pixels
            // per unit are 50 units, a reach of 25, so the centre may lie at most 231 from the
            // origin. The same reach is used for both axes.
            EXPECT_LE(std::abs(part.Position().x) + half, 256.0f) << picture->Id();
            EXPECT_LE(std::abs(part.Position().y) + half, 256.0f) << picture->Id();
        }
        // A challenge round may ask for up to its maximum count, so a picture of any theme needs
        // at least that many patches the challenge rule admits.
        EXPECT_GE(Admitted(*picture, _catalogue->ChallangeModeData().FindMixRule()),
                  _catalogue->ChallangeModeData().FindMaxCount())
            << picture->Id();
        // 5 and 7 are the maximum counts of the basic and master modes, checked in the test above.
        // Pictures of the Challenge theme need not meet them.
        if (theme != "Challenge") {
            EXPECT_GE(Admitted(*picture, FindMixRule::easy_nomal), 5) << picture->Id();
            EXPECT_GE(Admitted(*picture, FindMixRule::nomal_hard), 7) << picture->Id();
        }
    }
    EXPECT_GE(pictures.size(), 5u);
    for (const auto& [theme, count] : pictures) {
        EXPECT_GE(count, 16) << theme;
    }
    // On a map `count` is 0 or 1, so this asks whether the theme exists, not how many pictures it
    // has.
    EXPECT_EQ(pictures.count("Challenge"), 1u);
}

// Loading the catalogue opens no picture: the shipped catalogue loads from its records and the pack
// manifest with no picture file there at all, every sprite the size of the shipped picture.
TEST_F(ShippedPack, LoadsWithoutOpeningAPicture) {
    const fs::path bare = fs::path(DUPLORA_TEST_BINARY_DIR) / "tests_content_packs" / "without_pictures";
    // Files left by a run that stopped halfway would make the copies below fail, as neither call
    // is told to overwrite.
    fs::remove_all(bare);
    fs::create_directories(bare);
    fs::copy(SHIPPED / "Data", bare / "Data", fs::copy_options::recursive);
    fs::copy_file(SHIPPED / "PackManifest.json", bare / "PackManifest.json");
    // The capture begins before the load, so that a warning or error logged while loading shows up
    // in the check for an empty log at the end.
    host::HostLogCapture log;
    host::ResourceStore store(bare);
    const auto loaded = PuzzleDataBase::Load(store);
    ASSERT_TRUE(loaded) << loaded.Error().message;
    const auto& catalogue = loaded.Value();
    // The lengths must agree first, because the loop uses one index for both lists.
    ASSERT_EQ(catalogue->MainPuzzleData().size(), _catalogue->MainPuzzleData().size());
    for (std::size_t i = 0; i < catalogue->MainPuzzleData().size(); ++i) {
        const PuzzleImageData& picture = *catalogue->MainPuzzleData()[i];
        const PuzzleImageData& shipped = *_catalogue->MainPuzzleData()[i];
        // The two sides come from different places on purpose: the bare pack has no picture file
        // to measure, while the shipped size is asked of the texture and not of the sprite. A
        // manifest that disagrees with the picture fails here.
        EXPECT_EQ(picture.ImageSprite()->Width(), shipped.ImageSprite()->GetTexture()->Width())
            << picture.Id();
        EXPECT_EQ(picture.ImageSprite()->Height(), shipped.ImageSprite()->GetTexture()->Height())
            << picture.Id();
    }
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    fs::remove_all(bare);
}

TEST_F(ShippedPack, PicturesOfOneThemeShareItsDescriptor) {
    std::map<std::string, const PuzzleThemeData*> descriptors;
    for (const auto& picture : _catalogue->MainPuzzleData()) {
        const PuzzleThemeData* theme = picture->PuzzleThemeData().get();
        // `emplace` keeps the first descriptor stored under a name and hands that one back on
        // later tries. The next check therefore compares addresses: a second descriptor with equal
        // content would still fail.
        const auto [known, added] = descriptors.emplace(theme->ThemeName(), theme);
        EXPECT_EQ(known->second, theme) << picture->Id();
        EXPECT_NE(theme->ThemeMainImage(), nullptr);
    }
}

// --- A small pack, damaged one way at a time ------------------------------------------------------

// Two pictures of one theme, written fresh for each test from the shipped pack's sprites.
class SmallPack : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name together give each test its own folder. For the table's cases both
        // names contain a slash, as in Table/DamagedPack, so the path simply gets more levels.
        _root = fs::path(DUPLORA_TEST_BINARY_DIR) / "tests_content_packs" / info->test_suite_name() /
                info->name();
        // `copy_file` fails when its target exists, so the remains of an earlier run have to go
        // first.
        fs::remove_all(_root);
        fs::create_directories(_root / "Sprites");
        fs::copy_file(SHIPPED / "Sprites/Puzzles/street_01.png", _root / "Sprites/picture.png");
        fs::copy_file(SHIPPED / "Sprites/Puzzles/street_01/part_00.png", _root / "Sprites/part.png");
        fs::copy_file(SHIPPED / "Sprites/Themes/Street.png", _root / "Sprites/cover.png");

        // One record serves all three modes; the assignments below change only the fields in which
        // the master and challenge modes differ.
        const Json mode = {{"_playMode", 0},           {"_limitTime", 90.0},  {"_findMinCount", 3},
                           {"_findMaxCount", 5},       {"_findMixRule", 12},  {"_roundTimeBonus", 20.0},
                           {"_roundTimePenalty", 5.0}, {"_adTimeBonus", 30.0}};
        root = {{"_mainPuzzleData", {"Data/Puzzles/a", "Data/Puzzles/b"}},
                {"_themeBasicModeData", mode},
                {"_themeMasterModeData", mode},
                {"_challangeModeData", mode}};
        root["_themeMasterModeData"]["_playMode"] = 1;
        root["_challangeModeData"]["_playMode"] = 2;
        root["_challangeModeData"]["_findMixRule"] = 99;
        theme = {{"_themeName", "Street"}, {"_themeMainImage", "Sprites/cover"}, {"_sortNumber", 3}};
        // Each picture gets this patch twice. Two patches are fewer than the modes' minimum count
        // of 3, and the pack still loads: the loader does not weigh a picture's patches against
        // the modes' counts.
        const Json part = {
            {"_partSprite", "Sprites/part"}, {"_position", {100.0, -50.0}}, {"_imageDifficulty", 2}};
        a = {{"_id", "a"},
             {"_puzzleThemeData", "Data/Themes/Street"},
             {"_imageSprite", "Sprites/picture"},
             {"_puzzleImageParts", {part, part}}};
        // A copy by value, so a case that damages `b` leaves `a` sound, and the refusal has to
        // name the second picture's file.
        b = a;
        b["_id"] = "b";
        b["_puzzleImageParts"][1]["_position"] = {-256.0, 256.0};
    }

    // Writes the records as they stand at the call, then the manifest, then loads. The manifest
    // comes last of the files so that it is made from the finished pack, including a sprite the
    // test added. The store lives only for this call, so the returned catalogue is read after its
    // store is gone.
    host::Result<std::shared_ptr<const PuzzleDataBase>> Load() {
        Write("Data/PuzzleDataBase.json", root.dump());
        Write("Data/Themes/Street.json", theme.dump());
        Write("Data/Puzzles/a.json", a.dump());
        // Raw text takes the place of the whole record, so changes made to `b` have no effect once
        // it is set.
        if (!bText.empty()) {
            Write("Data/Puzzles/b.json", bText);
        } else {
            Write("Data/Puzzles/b.json", b.dump());
        }
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        const host::Result<void> written = host::PackManifest::Write(_root);
        EXPECT_TRUE(written) << written.Error().message;
        host::ResourceStore store(_root);
        return PuzzleDataBase::Load(store);
    }

public:
    // Public, like the records, because the damage functions work on the pack from outside the
    // class. The path is relative to the pack's root; missing folders are made and an existing
    // file is replaced. Binary mode keeps the bytes as given, which the PNG header relies on.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((_root / path).parent_path());
        std::ofstream(_root / path, std::ios::binary | std::ios::trunc) << text;
    }

    // The records as they will be written; a test damages them before loading.
    Json root;
    Json theme;
    Json a;
    Json b;
    // Raw bytes for the second picture, when a test needs a record that is not JSON at all.
    std::string bText;

private:
    fs::path _root;
};

TEST_F(SmallPack, SoundPackLoadsWithSharedThemeAndAuthoredValues) {
    const auto loaded = Load();
    ASSERT_TRUE(loaded) << loaded.Error().message;
    const auto& catalogue = loaded.Value();
    ASSERT_EQ(catalogue->MainPuzzleData().size(), 2u);
    const auto& first = *catalogue->MainPuzzleData()[0];
    const auto& second = *catalogue->MainPuzzleData()[1];
    EXPECT_EQ(first.Id(), "a");
    EXPECT_EQ(second.Id(), "b");
    // Compares the pointers, so two descriptors with equal content would not pass.
    EXPECT_EQ(first.PuzzleThemeData(), second.PuzzleThemeData());
    EXPECT_EQ(first.PuzzleThemeData()->SortNumber(), 3);
    EXPECT_EQ(first.PuzzlePartCount(), 2);
    EXPECT_EQ(first.PuzzleImageParts()[0].Position(), host::Vector2(100.0f, -50.0f));
    // A centre on the picture's edge is on the picture.
    EXPECT_EQ(second.PuzzleImageParts()[1].Position(), host::Vector2(-256.0f, 256.0f));
    EXPECT_EQ(first.PuzzleImageParts()[0].ImageDifficulty(), ImageDifficulty::HARD);
    // A stored rule outside the four members is kept as it is, and admits everything.
    EXPECT_EQ(static_cast<int>(catalogue->ChallangeModeData().FindMixRule()), 99);
    EXPECT_EQ(Admitted(first, catalogue->ChallangeModeData().FindMixRule()), 2);
    // Both patches are HARD and the basic rule admits neither, yet the picture loads: having
    // nothing to offer a mode is no reason for a refusal.
    EXPECT_EQ(Admitted(first, catalogue->ThemeBasicModeData().FindMixRule()), 0);
}

// A PNG of `side` x `side` pixels as far as its header goes: enough to be sized, nothing to decode.
std::string PngHeaderOnly(std::uint32_t side) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // Appends one chunk in the PNG layout: length, type, data, checksum. The length counts the
    // data alone, while the checksum covers type and data, so an empty chunk still takes 12 bytes.
    const auto chunk = [&png](const std::string& type, const std::string& data) {
        // Most significant byte first, as PNG stores its numbers; the cast keeps the low eight
        // bits of each shift. The 13 bytes of header data give 0, 0, 0, 13.
        for (int shift = 24; shift >= 0; shift -= 8) {
            png += static_cast<char>(data.size() >> shift);
        }
        const std::string body = type + data;
        png += body;
        const auto crc =
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        for (int shift = 24; shift >= 0; shift -= 8) {
            png += static_cast<char>(crc >> shift);
        }
    };
    std::string header;
    // The same number goes in twice, as width and then as height. 8192 is 0x2000, written as the
    // bytes 0, 0, 32, 0.
    for (int i = 0; i < 2; ++i) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            header += static_cast<char>(side >> shift);
        }
    }
    // Eight bits per channel, colour with alpha, and the standard compression, filter and no
    // interlacing. The length of 5 must be given, because the zero bytes would otherwise end the
    // text early.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    chunk("IHDR", header);
    chunk("IDAT", "");
    chunk("IEND", "");
    return png;
}

// One row of the table. `damage` gets a pack whose records are prepared but not yet written, so it
// can change them in memory or put extra files beside them.
struct DamageCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<void(SmallPack&)> damage;
    // The file the one refusal line must name.
    const char* file;
};

// Each row runs the small pack's set-up afresh, so a case starts from a sound pack and the damage
// is the only thing wrong with it.
class DamagedPack : public SmallPack, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPack, IsRefusedWithOneLineNamingTheFile) {
    // Damage first, as `Load` writes the records; the capture starts in between, so it sees the
    // lines of the load alone.
    GetParam().damage(*this);
    host::HostLogCapture log;
    const auto refused = Load();
    ASSERT_FALSE(refused);
    EXPECT_THAT(refused.Error().message, ::testing::HasSubstr(GetParam().file));
    std::vector<std::string> refusals;
    for (const std::string& line : log.Lines()) {
        // Other lines may be logged as well. Only those with this phrase count as refusals, and
        // there must be exactly one, however many things depend on the broken file.
        if (line.find("puzzle catalogue is refused") != std::string::npos) {
            refusals.push_back(line);
        }
    }
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_THAT(refusals[0], ::testing::HasSubstr(GetParam().file));
}

// The last text of a row is a part that both the error and the log line must contain. Where it
// goes beyond the file name, it also pins down the patch, the mode or the reason given.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedPack,
    ::testing::Values(
        DamageCase{"MissingPartSprite",
                   [](SmallPack& p) { p.b["_puzzleImageParts"][1]["_partSprite"] = "Sprites/gone"; },
                   "Data/Puzzles/b.json part 1"},
        DamageCase{"MissingPictureSprite", [](SmallPack& p) { p.b["_imageSprite"] = "Sprites/gone"; },
                   "Data/Puzzles/b.json"},
        DamageCase{"MissingCover", [](SmallPack& p) { p.theme["_themeMainImage"] = "Sprites/gone"; },
                   "Data/Themes/Street.json"},
        DamageCase{"DuplicateId", [](SmallPack& p) { p.b["_id"] = "a"; }, "Data/Puzzles/b.json"},
        // 8192 x 8192 is 256 MB decoded on its own, more than one screen may show.
        DamageCase{
            "PicturesBeyondTheDecodedBudget",
            [](SmallPack& p) {
                // At four bytes a pixel, 8192 x 8192 makes 268,435,456 bytes. The file has only a
                // header, so the refusal has to come from the size it declares. It is in place
                // before `Load` makes the manifest.
                p.Write("Sprites/huge.png", PngHeaderOnly(8192));
                p.b["_imageSprite"] = "Sprites/huge";
            },
            "Data/Puzzles/b.json: _imageSprite Sprites/huge with its patches brings what one screen shows"},
        DamageCase{"UnknownDifficulty",
                   [](SmallPack& p) { p.b["_puzzleImageParts"][0]["_imageDifficulty"] = 3; },
                   "Data/Puzzles/b.json part 0"},
        DamageCase{"NegativeDifficulty",
                   [](SmallPack& p) { p.b["_puzzleImageParts"][0]["_imageDifficulty"] = -1; },
                   "Data/Puzzles/b.json part 0"},
        DamageCase{"MalformedJson", [](SmallPack& p) { p.bText = R"({"_id": "b", "_puzzleImageParts": [)"; },
                   "Data/Puzzles/b.json"},
        DamageCase{"RecordNotAnObject", [](SmallPack& p) { p.bText = "[1, 2]"; }, "Data/Puzzles/b.json"},
        DamageCase{"PositionNotAPair", [](SmallPack& p) { p.b["_puzzleImageParts"][0]["_position"] = {1.0}; },
                   "Data/Puzzles/b.json part 0"},
        // Finite as a double, infinite as the float the board places the patch with.
        DamageCase{"PositionBeyondFloat",
                   [](SmallPack& p) {
                       // The largest float is about 3.4e38, far below 1e300.
                       p.b["_puzzleImageParts"][0]["_position"] = {1e300, 0.0};
                   },
                   "Data/Puzzles/b.json part 0"},
        // Finite, but off the 512-pixel picture: a difference nobody can tap, a round nobody can win.
        DamageCase{"PositionFarOffThePicture",
                   [](SmallPack& p) {
                       // Just under the largest float, so the value survives the conversion and a
                       // check for finite numbers; only the comparison with the picture's bounds
                       // can catch it.
                       p.b["_puzzleImageParts"][1]["_position"] = {3e38, 3e38};
                   },
                   "Data/Puzzles/b.json part 1: _position [3e+38,3e+38] lies off its picture"},
        DamageCase{"PositionJustOffThePicture",
                   [](SmallPack& p) {
                       // Half a unit past the edge at -256. The sound pack has a centre at exactly
                       // -256 and loads, so the two together fix the limit.
                       p.b["_puzzleImageParts"][0]["_position"] = {0.0, -256.5};
                   },
                   "Data/Puzzles/b.json part 0"},
        DamageCase{"NoTimeToPlay", [](SmallPack& p) { p.root["_challangeModeData"]["_limitTime"] = 0.0; },
                   "Data/PuzzleDataBase.json _challangeModeData: _limitTime must be more than 0"},
        DamageCase{"LessThanNoTimeToPlay",
                   [](SmallPack& p) { p.root["_themeBasicModeData"]["_limitTime"] = -30.0; },
                   "Data/PuzzleDataBase.json _themeBasicModeData"},
        DamageCase{"MissingPicture", [](SmallPack& p) { p.root["_mainPuzzleData"][1] = "Data/Puzzles/none"; },
                   "Data/Puzzles/none.json"},
        DamageCase{"PicturePathNotText", [](SmallPack& p) { p.root["_mainPuzzleData"][1] = 7; },
                   "Data/PuzzleDataBase.json"},
        DamageCase{"ModeFieldMissing",
                   [](SmallPack& p) { p.root["_themeMasterModeData"].erase("_limitTime"); },
                   "Data/PuzzleDataBase.json _themeMasterModeData"},
        DamageCase{"ModeCountsReversed",
                   [](SmallPack& p) { p.root["_themeBasicModeData"]["_findMinCount"] = 6; },
                   "Data/PuzzleDataBase.json _themeBasicModeData"},
        DamageCase{"UnknownPlayMode", [](SmallPack& p) { p.root["_challangeModeData"]["_playMode"] = 9; },
                   "Data/PuzzleDataBase.json _challangeModeData"},
        DamageCase{"ThemeNameMissing", [](SmallPack& p) { p.theme.erase("_themeName"); },
                   "Data/Themes/Street.json"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace content
