#pragma once

#include <cstdint>
#include <string>

namespace scenes {

// An opaque sRGB colour of the illustrations. Shading is done by scaling towards black or white, which
// keeps the hue of a theme's palette so that lit and shaded faces still read as one object.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    static Colour FromHex(std::uint32_t rgb);
    std::string Hex() const;
    // Darker by `amount` (0..1) towards black.
    Colour Shade(double amount) const;
    // Lighter by `amount` (0..1) towards white.
    Colour Tint(double amount) const;
    Colour Mix(const Colour& other, double amount) const;

    bool operator==(const Colour&) const = default;
};

} // namespace scenes
