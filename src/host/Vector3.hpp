/*
 * Does component-wise arithmetic on three floats, usable in constant expressions except where a
 * square root is needed.
 */
#pragma once

#include "host/Vector2.hpp"

#include <cmath>

namespace host {

// A 3D point. The scene is flat: z is carried along with positions (the game writes (x, y, 0)) but
// takes no part in drawing or hit testing.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Not explicit, so a Vector2 can be given where a Vector3 is expected; z keeps its default of
    // 0. The way back is XY(), which drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr bool operator==(const Vector3&) const = default;

    // z counts here and so in Distance: two points that draw at the same place but differ in z are
    // not at distance 0.
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // t is not clamped: from 0 to 10, t = 1.2 gives 12.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
};

constexpr Vector3 operator*(float factor, Vector3 v) {
    return v * factor;
}

} // namespace host
