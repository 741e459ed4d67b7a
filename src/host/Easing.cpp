/*
 * Turns linear progress into eased progress. Each family of curves is written once, as its ease-in
 * form, and the ease-out and ease-in-out forms are derived from that by mirroring and halving.
 */
#include "host/Easing.hpp"

#include <cmath>
#include <numbers>

namespace host {

namespace {

// The usual overshoot of the back curves (about 10 %).
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
constexpr float PI = std::numbers::pi_v<float>;

// The first half is the ease-in at double speed and half height, the second its mirror image: Quad
// at 0.25 gives 0.25 * 0.5 = 0.125, at 0.75 it gives 1 - 0.125 = 0.875.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}
float Out(float t, float (*in)(float)) {
    return 1.0f - in(1.0f - t);
}

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Sine(float t) {
    return 1.0f - std::cos(t * PI * 0.5f);
}
// The power alone would give 2^-10, about 0.001, at 0, so the start is answered apart.
float Expo(float t) {
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
// Negative while t is below 1.70158 / 2.70158, about 0.63: the pull back before the curve rises.
float Back(float t) {
    return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT);
}
float BackInOutHalf(float t) {
    return t * t * ((BACK_IN_OUT_OVERSHOOT + 1.0f) * t - BACK_IN_OUT_OVERSHOOT);
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Progress outside 0..1 is held at the ends, so a back curve overshoots only between them.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(t, Quad);
    case Ease::InOutQuad:
        return InOut(t, Quad);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(t, Cubic);
    case Ease::InOutCubic:
        return InOut(t, Cubic);
    case Ease::InQuart:
        return Quart(t);
    case Ease::OutQuart:
        return Out(t, Quart);
    case Ease::InOutQuart:
        return InOut(t, Quart);
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(t, Sine);
    case Ease::InOutSine:
        return InOut(t, Sine);
    case Ease::InExpo:
        return Expo(t);
    case Ease::OutExpo:
        return Out(t, Expo);
    case Ease::InOutExpo:
        return InOut(t, Expo);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(t, Back);
    case Ease::InOutBack:
        return InOut(t, BackInOutHalf);
    }
    return t;
}

} // namespace host
