#pragma once

#include <optional>
#include <string_view>

namespace host {

// A colour with float channels in 0..1 (not clamped: tweens may overshoot on their way).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // Channel-wise product: multiplying by (1, 1, 1, 0) keeps the tint and makes it invisible.
    constexpr Color operator*(const Color& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(const Color& other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(const Color& other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return from + (to - from) * t;
    }

    // The colour of the hex digits of "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", without the hash
    // sign, in either letter case; alpha is opaque when not given, and a single digit stands for
    // itself twice ("F80" is "FF8800"). Absent for any other length or any other character.
    static std::optional<Color> FromHexDigits(std::string_view digits);

    static const Color white;
    static const Color black;
    static const Color clear;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color gray;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace host
