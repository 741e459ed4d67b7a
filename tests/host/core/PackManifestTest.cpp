/*
 * Checks PackManifest in both directions: a manifest written for a small temporary pack is parsed
 * back and looked up, and faulty texts are refused. Write goes through the pack's folder and
 * leaves PackManifest.json in it. Parse turns such a text into pictures found by their path within
 * the pack. Both return a result that carries a message on failure, and the tests check that
 * message too.
 */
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
    // The encoded bytes are kept in a variable because their count is compared with the manifest's
    // entry below.
    pack.Write("Sprites/UI/Logo.png", png);
    pack.Write("Sprites/Puzzles/a/part_00.jpg", testassets::EncodeJpeg(8, 4));
    pack.Write("Data/PuzzleDataBase.json", "{}");
    ASSERT_TRUE(PackManifest::Write(pack.Path()));
    const std::string written = TemporaryFolder::ReadFile(pack.Path() / "PackManifest.json");
    const auto manifest = PackManifest::Parse(written);
    ASSERT_TRUE(manifest) << manifest.Error().message;
    // The pack holds three files, and the JSON one is not counted.
    EXPECT_EQ(manifest->Count(), 2U);
    const PackManifest::Picture* logo = manifest->Find("Sprites/UI/Logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width, 3);
    EXPECT_EQ(logo->height, 2);
    // This is the size of the encoded file, not of the decoded pixels.
    EXPECT_EQ(logo->bytes, png.size());
    ASSERT_NE(manifest->Find("Sprites/Puzzles/a/part_00.jpg"), nullptr);
    EXPECT_EQ(manifest->Find("Sprites/Puzzles/a/part_00.jpg")->width, 8);
    // The lookup needs the whole file name; without its extension nothing is found.
    EXPECT_EQ(manifest->Find("Sprites/UI/Logo"), nullptr);

    // The folder now also holds the manifest from the first run. The same text must come out, so
    // that file may not add an entry and the order of the pictures may not change.
    ASSERT_TRUE(PackManifest::Write(pack.Path()));
    EXPECT_EQ(TemporaryFolder::ReadFile(pack.Path() / "PackManifest.json"), written);

    // A picture the game could not show stops the pack's build, naming the file.
    pack.Write("Sprites/UI/Broken.png", "not a png");
    // The name ends like a picture's but the content cannot be read as one. Such a file fails the
    // whole write instead of being skipped like the JSON file.
    const Result<void> refused = PackManifest::Write(pack.Path());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.Error().message.find("Sprites/UI/Broken.png"), std::string::npos)
        << refused.Error().message;
}

TEST(PackManifestTest, RefusesAnythingButAStrictManifest) {
    // Wraps the fields of one picture in an otherwise complete manifest, so a case can vary just
    // the entry.
    const auto entry = [](const std::string& fields) { return R"({"pictures": [{)" + fields + "}]}"; };
    const std::string good = R"("file": "Sprites/a.png", "width": 4, "height": 2, "bytes": 10)";
    // The unchanged entry must parse, or the refusals below could come from the wrapper instead of
    // the fault each case names.
    ASSERT_TRUE(PackManifest::Parse(entry(good)));
    // The entry cases stay close to the good one so that the named fault is what refuses them. The
    // long path, for example, still ends in .png, leaving its 300 letters as the fault, and the
    // huge size is the largest unsigned 64-bit number, so it is refused without being negative.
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
        const Result<PackManifest> parsed = PackManifest::Parse(c.text);
        // Stops at the first text that is wrongly accepted, since there would be no error to read
        // on the next line.
        ASSERT_FALSE(parsed) << c.name;
        EXPECT_FALSE(parsed.Error().message.empty()) << c.name;
    }
}

} // namespace
} // namespace host
