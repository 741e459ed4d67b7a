#include "host/PackManifest.hpp"

#include "TestAssets.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

// A pack's pictures, in folders and both formats, come back from the manifest written for them; files
// that are not pictures are left out, and writing again changes nothing.
TEST(PackManifestTest, ListsEveryPictureOfThePackWithItsSize) {
    TemporaryFolder pack;
    const std::string png = testassets::EncodePng(3, 2);
    pack.Write("Sprites/UI/Logo.png", png);
    pack.Write("Sprites/Puzzles/a/part_00.jpg", testassets::EncodeJpeg(8, 4));
    pack.Write("Data/PuzzleDataBase.json", "{}");
    std::string error;
    ASSERT_TRUE(PackManifest::Write(pack.Path(), error)) << error;
    const std::string written = TemporaryFolder::ReadFile(pack.Path() / "PackManifest.json");
    const auto manifest = PackManifest::Parse(written, error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->Count(), 2U);
    const PackManifest::Picture* logo = manifest->Find("Sprites/UI/Logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width, 3);
    EXPECT_EQ(logo->height, 2);
    EXPECT_EQ(logo->bytes, png.size());
    ASSERT_NE(manifest->Find("Sprites/Puzzles/a/part_00.jpg"), nullptr);
    EXPECT_EQ(manifest->Find("Sprites/Puzzles/a/part_00.jpg")->width, 8);
    EXPECT_EQ(manifest->Find("Sprites/UI/Logo"), nullptr);

    ASSERT_TRUE(PackManifest::Write(pack.Path(), error)) << error;
    EXPECT_EQ(TemporaryFolder::ReadFile(pack.Path() / "PackManifest.json"), written);

    // A picture the game could not show stops the pack's build, naming the file.
    pack.Write("Sprites/UI/Broken.png", "not a png");
    EXPECT_FALSE(PackManifest::Write(pack.Path(), error));
    EXPECT_NE(error.find("Sprites/UI/Broken.png"), std::string::npos) << error;
}

TEST(PackManifestTest, RefusesAnythingButAStrictManifest) {
    const auto entry = [](const std::string& fields) { return R"({"pictures": [{)" + fields + "}]}"; };
    const std::string good = R"("file": "Sprites/a.png", "width": 4, "height": 2, "bytes": 10)";
    std::string error;
    ASSERT_TRUE(PackManifest::Parse(entry(good), error)) << error;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"pictures\": ["},
        {"not an object", "[]"},
        {"no pictures", "{}"},
        {"another member", R"({"pictures": [], "sounds": []})"},
        {"pictures not an array", R"({"pictures": {}})"},
        {"an entry not an object", R"({"pictures": [1]})"},
        {"a field missing", entry(R"("file": "Sprites/a.png", "width": 4, "height": 2)")},
        {"a field more", entry(good + R"(, "format": "png")")},
        {"a file outside the pack", entry(R"("file": "../a.png", "width": 4, "height": 2, "bytes": 10)")},
        {"an absolute file", entry(R"("file": "/a.png", "width": 4, "height": 2, "bytes": 10)")},
        {"not a picture", entry(R"("file": "Data/a.json", "width": 4, "height": 2, "bytes": 10)")},
        {"a path too long",
         entry(R"("file": ")" + std::string(300, 'a') + R"(.png", "width": 4, "height": 2, "bytes": 10)")},
        {"no width", entry(R"("file": "Sprites/a.png", "width": 0, "height": 2, "bytes": 10)")},
        {"a side over the limit",
         entry(R"("file": "Sprites/a.png", "width": 8193, "height": 2, "bytes": 10)")},
        {"a fractional side", entry(R"("file": "Sprites/a.png", "width": 4.5, "height": 2, "bytes": 10)")},
        {"a negative size", entry(R"("file": "Sprites/a.png", "width": 4, "height": 2, "bytes": -1)")},
        {"a huge size",
         entry(R"("file": "Sprites/a.png", "width": 4, "height": 2, "bytes": 18446744073709551615)")},
        {"a file named twice", R"({"pictures": [{)" + good + "}, {" + good + "}]}"},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(PackManifest::Parse(c.text, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

} // namespace
} // namespace host
