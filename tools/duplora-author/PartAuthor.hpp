#pragma once

#include "Image.hpp"
#include "content/ImageDifficulty.hpp"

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
    // The patch centre in picture pixels from the picture's centre, x right, y up.
    double x = 0.0;
    double y = 0.0;
    int changedPixels = 0;
    // Mean of the strongest channel difference over the changed pixels, 0..255.
    double contrast = 0.0;
    content::ImageDifficulty difficulty = content::ImageDifficulty::NORMAL;
};

// Finds the changed regions of a picture and turns them into parts.
//
// A pixel is changed when a channel differs by more than THRESHOLD; the changed pixels are widened by
// DILATION so that anti-aliased fringes stay inside the patch, grouped into connected regions, and
// regions that nearly touch are taken as one change (one object whose paint another object splits).
class PartAuthor {
public:
    static constexpr int THRESHOLD = 10;
    static constexpr int DILATION = 3;
    static constexpr int MERGE_GAP = 14;
    // The game's default widening of a touch circle, in picture pixels.
    static constexpr double TOUCH_OFFSET = 5.0;
    // A change of fewer pixels cannot be found fairly.
    static constexpr int MIN_CHANGED_PIXELS = 24;

    // The parts in reading order. A change that touches the picture's edge, one too faint to find, or
    // two whose touch circles meet, is refused: `error` then names the picture (`name`) and the place, and no
    // part is returned.
    static std::vector<AuthoredPart> Cut(const Image& original, const Image& modified,
                                         const std::string& name, std::string& error);

    // Large and strong changes are easy, small or faint ones hard.
    static content::ImageDifficulty Rate(int changedPixels, double contrast);

    // Whether the touch circles of two patches (centre and sprite width in picture pixels) meet.
    static bool TouchAreasMeet(double x1, double y1, double width1, double x2, double y2, double width2);
};

} // namespace author
