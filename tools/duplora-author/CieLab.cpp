/*
 * Converts sRGB colours to CIELAB and measures how far apart two of them look with CIEDE2000.
 * FromSrgb looks each channel up in a linear-light table, forms XYZ relative to the white point
 * and bends it with LabCurve. DeltaE2000 takes two such results, corrects their chroma and hue,
 * and weighs the differences in lightness, chroma and hue. The functions keep no state apart from
 * the table, which is built on first use.
 */
#include "CieLab.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace author {

namespace {

// sRGB channel values to linear light, once for all 256 values.
const std::array<double, 256>& Linear() {
    static const std::array<double, 256> TABLE = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // The curve is a straight line near black and a power above it: value 10 (0.0392)
            // takes the line, value 11 (0.0431) the power.
            table[static_cast<std::size_t>(i)] =
                c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return TABLE;
}

double LabCurve(double t) {
    constexpr double DELTA = 6.0 / 29.0;
    // The line replaces the cube root near zero, where the root is too steep, and meets it at the
    // threshold. At t = 0 it gives 4/29, which makes L exactly 116 * 4/29 - 16 = 0 for black.
    return t > DELTA * DELTA * DELTA ? std::cbrt(t) : t / (3.0 * DELTA * DELTA) + 4.0 / 29.0;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Hue angle in degrees, 0-360; a grey has hue 0.
double Hue(double b, double a) {
    if (a == 0.0 && b == 0.0) {
        return 0.0;
    }
    const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180, so -90 becomes 270.
    return h < 0.0 ? h + 360.0 : h;
}

double Pow7Ratio(double c) {
    const double c7 = std::pow(c, 7.0);
    // Rises from 0 for a grey through one half at chroma 25 towards 1.
    return c7 / (c7 + 6103515625.0); // 25^7
}

} // namespace

CieLab CieLab::FromSrgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const double r = Linear()[red];
    const double g = Linear()[green];
    const double bl = Linear()[blue];
    // The D65 white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * bl) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * bl;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * bl) / 1.08883;
    const double fx = LabCurve(x);
    const double fy = LabCurve(y);
    const double fz = LabCurve(z);
    // For white, x, y and z are all about 1, which gives L = 100 and a = b = 0.
    return CieLab{116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double CieLab::DeltaE2000(const CieLab& first, const CieLab& second) {
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    // Stretches the a axis by up to one half for near-greys and hardly at all for strong colours.
    const double g = 0.5 * (1.0 - std::sqrt(Pow7Ratio((c1 + c2) * 0.5)));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double c1p = std::hypot(a1, first.b);
    const double c2p = std::hypot(a2, second.b);
    const double h1p = Hue(first.b, a1);
    const double h2p = Hue(second.b, a2);

    const double dL = second.L - first.L;
    const double dC = c2p - c1p;
    double dh = 0.0;
    // A grey has no hue, so its hue difference stays 0.
    if (c1p * c2p != 0.0) {
        dh = h2p - h1p;
        // Takes the shorter way round the circle: from 350 to 10 the raw difference is -340, which
        // becomes 20.
        dh = dh > 180.0 ? dh - 360.0 : dh < -180.0 ? dh + 360.0 : dh;
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh * 0.5));

    const double meanL = (first.L + second.L) * 0.5;
    const double meanC = (c1p + c2p) * 0.5;
    // If either colour is grey its hue is 0, so the plain sum is already the hue of the other one.
    double meanH = h1p + h2p;
    if (c1p * c2p != 0.0) {
        // The mean must lie on the shorter arc. Hues 30 and 250 are 220 apart and sum to 280, so
        // the mean is (280 + 360) / 2 = 320, not 140.
        meanH = std::abs(h1p - h2p) <= 180.0 ? meanH * 0.5
                : meanH < 360.0              ? (meanH + 360.0) * 0.5
                                             : (meanH - 360.0) * 0.5;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(meanH - 30.0)) + 0.24 * std::cos(Radians(2.0 * meanH)) +
                     0.32 * std::cos(Radians(3.0 * meanH + 6.0)) -
                     0.20 * std::cos(Radians(4.0 * meanH - 63.0));
    // Peaks at 30 degrees for a mean hue of 275 and fades away on both sides, so the cross term
    // matters only for blues.
    const double rotation = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double rc = 2.0 * std::sqrt(Pow7Ratio(meanC));
    const double lightOffset = (meanL - 50.0) * (meanL - 50.0);
    // Lightness differences count fully at a mean of 50 and less towards black or white.
    const double sl = 1.0 + 0.015 * lightOffset / std::sqrt(20.0 + lightOffset);
    const double sc = 1.0 + 0.045 * meanC;
    const double sh = 1.0 + 0.015 * meanC * t;
    const double rt = -std::sin(Radians(2.0 * rotation)) * rc;
    const double l = dL / sl;
    const double c = dC / sc;
    const double h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

} // namespace author
