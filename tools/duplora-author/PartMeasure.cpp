#include "PartMeasure.hpp"

#include "CieLab.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace author {

namespace {

bool IsDetail(const Image& image, int x, int y) {
    const std::uint8_t* here = image.At(x, y);
    return Image::Difference(here, image.At(x + 1, y)) > PartMeasure::DETAIL_STEP ||
           Image::Difference(here, image.At(x, y + 1)) > PartMeasure::DETAIL_STEP;
}

CieLab LabOf(const std::uint8_t* pixel) {
    return CieLab::FromSrgb(pixel[0], pixel[1], pixel[2]);
}

double DeltaEFloor(content::ImageDifficulty difficulty) {
    return difficulty == content::ImageDifficulty::HARD ? PartMeasure::VISIBLE_HARD_DELTA_E
                                                        : PartMeasure::VISIBLE_DELTA_E;
}

} // namespace

PartMeasure PartMeasure::Of(const Image& picture, const Image& patch, int left, int top, int density) {
    // The picture under the patch, one pixel wider and taller so that every patch pixel has a right and
    // a lower neighbour (taken from the picture's edge where the patch reaches it).
    const int width = patch.Width();
    const int height = patch.Height();
    Image before(width + 1, height + 1);
    for (int y = 0; y <= height; ++y) {
        for (int x = 0; x <= width; ++x) {
            const int px = std::clamp(left + x, 0, picture.Width() - 1);
            const int py = std::clamp(top + y, 0, picture.Height() - 1);
            std::copy(picture.At(px, py), picture.At(px, py) + 4, before.At(x, y));
        }
    }
    Image after = before;
    after.Blend(patch, 0, 0);

    PartMeasure measure;
    int minX = width;
    int minY = height;
    int maxX = -1;
    int maxY = -1;
    double deltaE = 0.0;
    double lightness = 0.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (patch.At(x, y)[3] == 0) {
                continue;
            }
            measure._pictureDetail += IsDetail(before, x, y);
            measure._patchDetail += IsDetail(after, x, y);
            if (Image::Difference(before.At(x, y), after.At(x, y)) <= THRESHOLD) {
                continue;
            }
            ++measure._changedPixels;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            const CieLab from = LabOf(before.At(x, y));
            const CieLab to = LabOf(after.At(x, y));
            deltaE += CieLab::DeltaE2000(from, to);
            lightness += std::abs(to.L - from.L);
        }
    }
    if (measure._changedPixels > 0) {
        measure._deltaE = deltaE / measure._changedPixels;
        measure._lightness = lightness / measure._changedPixels;
        measure._across = static_cast<int>(
            std::lround(std::max(maxX - minX + 1, maxY - minY + 1) / static_cast<double>(density)));
        measure._changedPixels =
            static_cast<int>(std::lround(measure._changedPixels / static_cast<double>(density * density)));
    }
    return measure;
}

bool PartMeasure::HueOnly() const {
    // A faint change of lightness alone is faint, not hue-only: most of the difference must lie
    // outside lightness.
    return _lightness < HUE_ONLY_LIGHTNESS && _deltaE > _lightness * 1.5;
}

bool PartMeasure::PatchShowsLess() const {
    // A recolour keeps its outlines, so both sides show about the same detail; a fifth more, and a few
    // pixels, is what sets a removed object apart from antialiasing noise.
    return _pictureDetail > _patchDetail + _patchDetail / 5 + 8;
}

content::ImageDifficulty PartMeasure::Difficulty() const {
    if (_deltaE < HARD_DELTA_E || _across < HARD_ACROSS) {
        return content::ImageDifficulty::HARD;
    }
    if (_deltaE >= EASY_DELTA_E && _across >= EASY_ACROSS && !HueOnly()) {
        return content::ImageDifficulty::EASY;
    }
    return content::ImageDifficulty::NORMAL;
}

bool PartMeasure::PlainlyVisible(content::ImageDifficulty difficulty) const {
    return _deltaE >= DeltaEFloor(difficulty) && _lightness >= VISIBLE_LIGHTNESS;
}

std::string PartMeasure::VisibilityText(content::ImageDifficulty difficulty) const {
    char text[96];
    std::snprintf(text, sizeof text, "dE %.1f (at least %.1f), dL %.1f (at least %.1f)", _deltaE,
                  DeltaEFloor(difficulty), _lightness, VISIBLE_LIGHTNESS);
    return text;
}

} // namespace author
