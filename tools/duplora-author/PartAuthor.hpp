#pragma once

#include "Image.hpp"
#include "PartMeasure.hpp"
#include "content/ImageDifficulty.hpp"
#include "host/Result.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace author {

// One difference found between a picture and its modified copy, cut out as the patch the game draws.
struct AuthoredPart {
    // A square patch of the modified copy: opaque over the changed pixels (and a small seam around
    // them), transparent elsewhere. It is square because the game's touch circle is sized from the
    // patch width alone, and a square keeps the whole change inside that circle.
    Image sprite;
    int left = 0;
    int top = 0;
    // The patch centre in units of the picture from the picture's centre, x right, y up.
    double x = 0.0;
    double y = 0.0;
    // True when the picture took the modified copy's pixels here and the patch the original's: the
    // change removed or shrank something, and the patch must be the side that shows it.
    bool flipped = false;
    PartMeasure measure;
    content::ImageDifficulty difficulty = content::ImageDifficulty::NORMAL;
};

// The picture as the pack stores it, with its parts. Where a part was flipped the picture differs from
// the original and must be written as it is here.
struct AuthoredPicture {
    Image picture;
    bool flipped = false;
    std::vector<AuthoredPart> parts;
};

// Finds the changed regions of a picture and turns them into parts.
//
// A pixel is changed when a channel differs by more than PartMeasure::THRESHOLD; the changed pixels are
// widened by DILATION so that anti-aliased fringes stay inside the patch, grouped into connected regions, and
// regions that nearly touch are taken as one change (one object whose paint another object splits).
class PartAuthor {
public:
    // In units of the picture, as every size here: a unit is PIXEL_DENSITY pixels across.
    static constexpr int DILATION = 3;
    static constexpr int MERGE_GAP = 14;
    // The catalogue measures positions in units of a 512-unit picture; the pictures hold twice as
    // many pixels, so that a board shows them sharp at 1:1 on a phone.
    static constexpr int PICTURE_SIZE = 512;
    static constexpr int PIXEL_DENSITY = 2;
    static constexpr int PICTURE_PIXELS = PICTURE_SIZE * PIXEL_DENSITY;
    // The game's default widening of a touch circle, in picture pixels.
    static constexpr double TOUCH_OFFSET = 5.0;
    // A change of fewer pixels cannot be found fairly.
    static constexpr int MIN_CHANGED_PIXELS = 24;

    // A picture or modified copy: a PNG of PICTURE_PIXELS square, every pixel opaque. Refused, naming
    // the file and the reason, otherwise.
    static host::Result<Image> LoadPicture(const std::filesystem::path& path);

    // The parts in reading order, graded by their measure, of pictures `density` pixels to a unit. A
    // change that touches the picture's edge, one too faint or too small to find, or two whose touch
    // circles meet, is refused, naming the picture (`name`) and the place (in pixels).
    static host::Result<AuthoredPicture> Cut(const Image& original, const Image& modified,
                                             const std::string& name, int density);

    // Whether the touch circles of two patches (centre and width in units of the picture) meet.
    static bool TouchAreasMeet(double x1, double y1, double width1, double x2, double y2, double width2);
};

} // namespace author
