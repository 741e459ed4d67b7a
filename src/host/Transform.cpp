/*
 * Builds, composes, applies and inverts 2D affine maps held as six floats. FromTrs makes a local
 * map, operator* chains maps from parent to child, and Inverse leads back from outer to inner
 * coordinates.
 */
#include "host/Transform.hpp"

#include <cmath>
#include <numbers>

namespace host {

namespace {
constexpr float DEGREES_TO_RADIANS = std::numbers::pi_v<float> / 180.0f;
}

// Each scale factor multiplies its own matrix column, which is what puts scaling before rotation:
// scale (2, 1) with 90 degrees takes (1, 0) to about (0, 2).
Transform Transform::FromTrs(Vector2 position, Vector2 scale, float rotationDegrees) {
    const float radians = rotationDegrees * DEGREES_TO_RADIANS;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return Transform(cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x,
                     position.y);
}

Transform Transform::operator*(const Transform& inner) const {
    return Transform(_a * inner._a + _c * inner._b, _b * inner._a + _d * inner._b,
                     _a * inner._c + _c * inner._d, _b * inner._c + _d * inner._d,
                     _a * inner._tx + _c * inner._ty + _tx, _b * inner._tx + _d * inner._ty + _ty);
}

Vector2 Transform::Apply(Vector2 point) const {
    return {_a * point.x + _c * point.y + _tx, _b * point.x + _d * point.y + _ty};
}

Transform Transform::Inverse() const {
    const float determinant = _a * _d - _b * _c;
    if (determinant == 0.0f || !std::isfinite(determinant)) {
        return Transform(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    const float inverse = 1.0f / determinant;
    const float a = _d * inverse;
    const float b = -_b * inverse;
    const float c = -_c * inverse;
    const float d = _a * inverse;
    // The offset is undone through the inverted matrix: scale 2 with offset 10 inverts to scale
    // 0.5 with offset -5.
    return Transform(a, b, c, d, -(a * _tx + c * _ty), -(b * _tx + d * _ty));
}

} // namespace host
