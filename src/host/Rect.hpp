#pragma once

#include "host/Vector2.hpp"

namespace host {

// An axis-aligned rectangle: `x`, `y` is the corner with the smallest coordinates.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h)
        : x(xValue), y(yValue), width(w), height(h) {}

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }

    // Edges included on the low side and excluded on the high side, so that two rectangles that touch
    // never both contain a point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace host
