/*
 * Checks how two copies of a picture that differ in one place are cut into a graded patch, and
 * which inputs are turned down. The tests draw a flat picture, copy it, change one rectangle and
 * pass both to `PartAuthor::Cut`, then compare the part's grade, size, position and pixels with
 * the numbers used for drawing. Refusals are checked by their message, since a failed cut gives an
 * error in place of parts. Only the loading cases go through image files.
 */
#include "PartAuthor.hpp"

#include "AuthorFixtures.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

namespace author {
namespace {

using content::ImageDifficulty;

// Far smaller than the 1024 pixels that `LoadPicture` insists on: `Cut` asks that the two copies
// match in size, so these tests can stay small.
constexpr int SIZE = 128;
const Rgb BACKGROUND{200, 200, 200};

// Size and contrast both limit the grade. The same bold change from 60 to 220 is HARD at 28 across
// and NORMAL at 40, while a weaker one from 60 to 152 is EASY at 60 across. A change of only 22
// levels stays HARD even at 60.
TEST(PartAuthor, GradesByWhatAPersonSees) {
    struct Case {
        const char* name;
        Rgb from;
        Rgb to;
        int side;
        ImageDifficulty difficulty;
        bool hueOnly;
    };
    // The first two differ by about the same RGB distance (159): one in lightness, one mainly in hue.
    const Case cases[] = {
        {"lightness", {60, 60, 60}, {152, 152, 152}, 60, ImageDifficulty::EASY, false},
        {"mainly hue, as far", {200, 70, 70}, {150, 30, 200}, 60, ImageDifficulty::NORMAL, true},
        {"faint shade", {128, 128, 128}, {150, 150, 150}, 60, ImageDifficulty::HARD, false},
        {"bold but small", {60, 60, 60}, {220, 220, 220}, 28, ImageDifficulty::HARD, false},
        {"bold, middling size", {60, 60, 60}, {220, 220, 220}, 40, ImageDifficulty::NORMAL, false},
    };
    // A background that every square stands out from, so that no change loses its outline.
    const Rgb backdrop{40, 90, 200};
    // Each at one pixel and at two pixels to a unit: sizes, positions and grades are in units.
    for (const Case& c : cases) {
        for (int density : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " at density " + std::to_string(density));
            Image original = Flat(SIZE, backdrop);
            Square(original, 30, 30, c.side, c.from);
            // Starting from a copy leaves the square as the only difference, which is why exactly
            // one part is expected.
            Image modified = original;
            Square(modified, 30, 30, c.side, c.to);
            // Doubling comes after drawing, so a 60-unit square covers 120 pixels while the
            // expected values in units stay the same.
            if (density == 2) {
                original = Doubled(original);
                modified = Doubled(modified);
            }
            const host::Result<AuthoredPicture> cut = PartAuthor::Cut(original, modified, "fixture", density);
            ASSERT_TRUE(cut) << cut.Error().message;
            const AuthoredPicture& authored = *cut;
            ASSERT_EQ(authored.parts.size(), 1u);
            const AuthoredPart& part = authored.parts[0];
            EXPECT_EQ(part.difficulty, c.difficulty);
            EXPECT_EQ(part.measure.HueOnly(), c.hueOnly);
            // The measured size is that of the change itself, without the margin that the sprite
            // adds around it.
            EXPECT_EQ(part.measure.Across(), c.side);
            // The sprite is counted in pixels and has the margin on both sides: with a margin of
            // 3, a 60-unit square at density 2 gives (60 + 6) * 2 = 132.
            EXPECT_EQ(part.sprite.Width(), (c.side + 2 * PartAuthor::DILATION) * density);
            // Positions are the square's centre measured from the picture's centre, with y
            // pointing up. For side 60, x is 30 + 30 - 64 = -4 and y is 64 - 30 - 30 = 4.
            EXPECT_DOUBLE_EQ(part.x, 30 + c.side * 0.5 - SIZE * 0.5);
            EXPECT_DOUBLE_EQ(part.y, SIZE * 0.5 - 30 - c.side * 0.5);
            EXPECT_FALSE(part.flipped);
        }
    }
}

// One change that cannot be used fails the whole cut, and the message has to tell the author where
// it is and which limit it missed.
TEST(PartAuthor, RefusesAPartTooSmallOrTooFaintToFind) {
    struct Case {
        const char* name;
        int left, top, width, height;
        Rgb from;
        Rgb to;
        const char* message;
    };
    const Rgb red{200, 70, 70};
    const Rgb grey{128, 128, 128};
    // The corners in the messages include the 3-pixel margin, and the last pixel counts: a
    // 20-pixel square at 50 runs from 50 - 3 = 47 to 50 + 20 + 3 - 1 = 72. Colour has to pass both
    // limits: the hue case has ample dE (33.4) but no dL, the shade has enough dL (5.1) but too
    // little dE (4.7 of 6.0).
    const Case cases[] = {
        {"small",
         50,
         50,
         PartMeasure::MIN_ACROSS - 4,
         PartMeasure::MIN_ACROSS - 4,
         BACKGROUND,
         {0, 0, 0},
         "the change at (47, 47)-(72, 72) is too small to find (20 pixels across"},
        {"a few pixels",
         50,
         50,
         4,
         4,
         BACKGROUND,
         {0, 0, 0},
         "the change at (47, 47)-(56, 56) is too faint to find"},
        {"a recolour of hue alone",
         30,
         30,
         60,
         60,
         red,
         {188, 32, 224},
         "part 0, the change at (27, 27)-(92, 92), is too faint to see plainly (dE 33.4 (at least 10.0), dL "
         "0.0 "
         "(at least 5.0))"},
        {"a faint shade",
         30,
         30,
         60,
         60,
         grey,
         {141, 141, 141},
         "is too faint to see plainly (dE 4.7 (at least 6.0), dL 5.1 (at least 5.0))"},
        {"a long change near the edge",
         30,
         8,
         61,
         9,
         BACKGROUND,
         {0, 0, 0},
         "part 0, the change at (27, 5)-(93, 19), needs a patch that leaves the picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image original = Flat(SIZE, BACKGROUND);
        Rectangle(original, c.left, c.top, c.width, c.height, c.from);
        Image modified = original;
        Rectangle(modified, c.left, c.top, c.width, c.height, c.to);
        const host::Result<AuthoredPicture> cut = PartAuthor::Cut(original, modified, "tiny.png", 1);
        ASSERT_FALSE(cut);
        const std::string& error = cut.Error().message;
        // Searching backwards from position 0 can match only at the very start, so this demands
        // the name as a prefix.
        EXPECT_EQ(error.rfind("tiny.png: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// The player's patch must carry the more detailed side, so when the copy lost an object the two
// sides trade places: the picture takes the copy's pixels and the patch the original's.
TEST(PartAuthor, FlipsARemovalSoThePatchShowsTheObject) {
    Image original = Flat(SIZE, BACKGROUND);
    Stripes(original, 40, 40, 40);
    const Image modified = Flat(SIZE, BACKGROUND); // the copy lost the striped object
    const host::Result<AuthoredPicture> cut = PartAuthor::Cut(original, modified, "fixture", 1);
    ASSERT_TRUE(cut) << cut.Error().message;
    const AuthoredPicture& authored = *cut;
    ASSERT_EQ(authored.parts.size(), 1u);
    const AuthoredPart& part = authored.parts[0];
    EXPECT_TRUE(authored.flipped);
    EXPECT_TRUE(part.flipped);
    EXPECT_FALSE(part.measure.PatchShowsLess());
    EXPECT_GT(part.measure.PatchDetail(), part.measure.PictureDetail());
    // The picture now lacks the object and the patch carries it, pixel for pixel.
    for (int y = 40; y < 80; ++y) {
        for (int x = 40; x < 80; ++x) {
            ASSERT_EQ(Image::Difference(authored.picture.At(x, y), modified.At(x, y)), 0) << x << ", " << y;
            // Subtracting the part's left and top turns picture coordinates into the sprite's own.
            ASSERT_EQ(Image::Difference(part.sprite.At(x - part.left, y - part.top), original.At(x, y)), 0);
        }
    }
    // An added object needs no flip: the patch already shows it.
    const host::Result<AuthoredPicture> cutAdded = PartAuthor::Cut(modified, original, "fixture", 1);
    ASSERT_TRUE(cutAdded) << cutAdded.Error().message;
    const AuthoredPicture& added = *cutAdded;
    ASSERT_EQ(added.parts.size(), 1u);
    EXPECT_FALSE(added.flipped);
    // The point lies inside the object, where the stripe is 20 and the background 200, so a wrong
    // flip would show here.
    EXPECT_EQ(Image::Difference(added.picture.At(60, 60), modified.At(60, 60)), 0);
}

TEST(PartAuthor, RefusesPicturesThatDoNotPairOrSeeThrough) {
    TemporaryFolder folder;
    // Full size, so that the single see-through pixel is the only reason to refuse it.
    Image transparent = Flat(PartAuthor::PICTURE_PIXELS, BACKGROUND);
    transparent.At(3, 4)[3] = 128;
    const Image small = Flat(256, BACKGROUND);
    ASSERT_TRUE(transparent.Save(folder.Path() / "transparent.png"));
    ASSERT_TRUE(small.Save(folder.Path() / "small.png"));
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"transparent.png", "transparent.png: has transparent pixels"},
        {"small.png", "small.png: must be 1024x1024, is 256x256"},
        {"missing.png", "missing.png: cannot be decoded"},
    };
    for (const Case& c : cases) {
        const auto refused = PartAuthor::LoadPicture(folder.Path() / c.file);
        ASSERT_FALSE(refused) << c.file;
        EXPECT_NE(refused.Error().message.find(c.message), std::string::npos) << refused.Error().message;
    }

    // `Cut` compares the sizes itself, as a pair can disagree even when each picture is fine
    // alone.
    const host::Result<AuthoredPicture> cut =
        PartAuthor::Cut(Flat(SIZE, BACKGROUND), Flat(SIZE + 2, BACKGROUND), "copy.png", 1);
    ASSERT_FALSE(cut);
    const std::string& error = cut.Error().message;
    EXPECT_NE(error.find("copy.png: the modified copy is 130x130, the picture 128x128"), std::string::npos)
        << error;
}

} // namespace
} // namespace author
