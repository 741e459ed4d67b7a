#pragma once

#include "host/Vector2.hpp"

namespace host {

// A 2D affine map (rotation, scale, translation) as a 2x2 matrix and an offset. Objects compose their
// local maps down the tree into a world map; the overlay's world coordinates are screen pixels.
class Transform {
public:
    // The identity.
    Transform() = default;

    // Scale first, then rotate by `rotationDegrees` (counter-clockwise), then move by `position`.
    static Transform FromTrs(Vector2 position, Vector2 scale, float rotationDegrees);

    // `this` applied after `inner`: (a * b).Apply(p) == a.Apply(b.Apply(p)).
    Transform operator*(const Transform& inner) const;

    Vector2 Apply(Vector2 point) const;
    // The map undoing this one; a degenerate map (a zero scale) gives a map onto the origin, which
    // lets hit tests fail cleanly instead of dividing by zero.
    Transform Inverse() const;

    Vector2 Translation() const { return {_tx, _ty}; }

private:
    Transform(float a, float b, float c, float d, float tx, float ty)
        : _a(a), _b(b), _c(c), _d(d), _tx(tx), _ty(ty) {}

    // Column-major: x' = a x + c y + tx, y' = b x + d y + ty.
    float _a = 1.0f;
    float _b = 0.0f;
    float _c = 0.0f;
    float _d = 1.0f;
    float _tx = 0.0f;
    float _ty = 0.0f;
};

} // namespace host
