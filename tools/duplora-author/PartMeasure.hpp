#pragma once

#include "Image.hpp"
#include "content/ImageDifficulty.hpp"

#include <string>

namespace author {

// What a player sees of one part: how many pixels it changes, how far across the change reaches, how
// different it looks (CIEDE2000 and CIELAB lightness over the changed pixels), and how much detail the
// picture shows under the patch and with it. The authoring tool grades parts by it and the pack check
// measures every part again from the pack alone, so both judge the same pixels the same way.
class PartMeasure {
public:
    // A pixel is changed when one of its channels differs by more than this.
    static constexpr int THRESHOLD = 10;
    // A pixel is detail (an outline, an edge) where a channel steps by more than this to its right or
    // lower neighbour.
    static constexpr int DETAIL_STEP = 40;

    // Grading. The board shows the picture at 950 / 512 of its pixels: a change 40 pixels across is
    // about 74 board units, 7 % of the board. A mean CIEDE2000 of 20 is a plain colour swap, 8 a faint
    // shade; under 12 units of lightness a change is told apart by hue alone, which a colour-blind
    // player may not see at all.
    static constexpr int MIN_ACROSS = 24;
    static constexpr int EASY_ACROSS = 48;
    static constexpr double EASY_DELTA_E = 25.0;
    static constexpr double HARD_DELTA_E = 10.0;
    static constexpr int HARD_ACROSS = 32;
    static constexpr double HUE_ONLY_LIGHTNESS = 12.0;

    // Visibility, the floor under every grade. Over the pixels a part changes, an easy or normal part
    // differs by a mean CIEDE2000 of at least VISIBLE_DELTA_E and a hard one by VISIBLE_HARD_DELTA_E
    // (about three times what a person notices side by side), and every part moves lightness by at
    // least VISIBLE_LIGHTNESS, so that a player who cannot tell the hues apart still sees it.
    static constexpr double VISIBLE_DELTA_E = 10.0;
    static constexpr double VISIBLE_HARD_DELTA_E = 6.0;
    static constexpr double VISIBLE_LIGHTNESS = 5.0;

    // Measures `patch` drawn with its top-left corner at (left, top) on `picture`, both `density`
    // pixels to a unit of the 512-unit picture; only the patch's non-transparent pixels count.
    static PartMeasure Of(const Image& picture, const Image& patch, int left, int top, int density);

    // How many units of the picture the change covers (a unit is density x density pixels), and the
    // larger side of the box around the changed pixels in units: the grades and limits are in units,
    // whatever the pixel density of the picture.
    int ChangedPixels() const { return _changedPixels; }
    int Across() const { return _across; }
    double DeltaE() const { return _deltaE; }
    double Lightness() const { return _lightness; }
    int PictureDetail() const { return _pictureDetail; }
    int PatchDetail() const { return _patchDetail; }

    // A change told apart mainly by hue (or saturation), with little lightness change; never easy.
    bool HueOnly() const;
    // Whether the picture shows clearly more than the patch: the part removes or shrinks something, so
    // a found ring (drawn over the patch on both boards) would circle the emptier side.
    bool PatchShowsLess() const;
    content::ImageDifficulty Difficulty() const;
    // Whether a part of `difficulty` with this measure is plainly visible (the floor above).
    bool PlainlyVisible(content::ImageDifficulty difficulty) const;
    // The visibility measures against their floors for `difficulty`, for a refusal's message:
    // "dE 4.4 (at least 6.0), dL 0.8 (at least 5.0)".
    std::string VisibilityText(content::ImageDifficulty difficulty) const;

private:
    int _changedPixels = 0;
    int _across = 0;
    double _deltaE = 0.0;
    double _lightness = 0.0;
    int _pictureDetail = 0;
    int _patchDetail = 0;
};

} // namespace author
