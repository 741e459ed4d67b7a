/*
 * Converts colours from and to hex and blends them, with Shade and Tint both going through Mix.
 */
#include "Colour.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace scenes {

namespace {

std::uint8_t Channel(double value) {
    // Rounds, then clamps before the cast, so an overshooting blend stops at 0 or 255 instead of
    // wrapping.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

Colour Colour::FromHex(std::uint32_t rgb) {
    return Colour{static_cast<std::uint8_t>((rgb >> 16) & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                  static_cast<std::uint8_t>(rgb & 0xFF)};
}

std::string Colour::Hex() const {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
    return text;
}

Colour Colour::Shade(double amount) const {
    return Mix(Colour{0, 0, 0}, amount);
}

Colour Colour::Tint(double amount) const {
    return Mix(Colour{255, 255, 255}, amount);
}

// Channels are promoted to int, so differences may be negative: 200 mixed 0.1 towards 0 gives 180.
Colour Colour::Mix(const Colour& other, double amount) const {
    return Colour{Channel(r + (other.r - r) * amount), Channel(g + (other.g - g) * amount),
                  Channel(b + (other.b - b) * amount)};
}

} // namespace scenes
