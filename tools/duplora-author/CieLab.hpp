#pragma once

#include <cstdint>

namespace author {

// A colour as a person sees it: CIELAB lightness (0-100) and the two opponent axes, for sRGB under D65.
// Differences are measured with CIEDE2000, in which about 2.3 is the smallest difference most people
// notice side by side.
struct CieLab {
    double L = 0.0;
    double a = 0.0;
    double b = 0.0;

    static CieLab FromSrgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    static double DeltaE2000(const CieLab& first, const CieLab& second);
};

} // namespace author
