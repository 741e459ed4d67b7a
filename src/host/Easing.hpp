#pragma once

namespace host {

// Easing curves of the tweens. Back curves overshoot (their value leaves 0..1 on the way).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

class Easing {
public:
    // The eased progress for a linear progress `t` in 0..1; 0 maps to 0 and 1 to 1 for every curve.
    static float Evaluate(Ease ease, float t);
};

} // namespace host
