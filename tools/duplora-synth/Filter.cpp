/*
 * Filters a signal sample by sample through two stored integrator states. SetCutoff changes only
 * the coefficients, so the cutoff can move mid-signal without resetting the states; separate
 * signals need separate filters.
 */
#include "Filter.hpp"

#include "AudioBuffer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

// The limit of 0.97 keeps the damping at 0.06 or more, short of endless ringing. Setting a cutoff
// here makes Process usable at once.
Filter::Filter(Mode mode, float resonance)
    : _mode(mode), _damping(2.0f - 2.0f * std::clamp(resonance, 0.0f, 0.97f)) {
    SetCutoff(1000.0f);
}

void Filter::SetCutoff(float hertz) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
    // 19845 Hz.
    const float limited = std::clamp(hertz, 20.0f, AudioBuffer::SAMPLE_RATE * 0.45f);
    _g = static_cast<float>(std::tan(std::numbers::pi * limited / AudioBuffer::SAMPLE_RATE));
    _a1 = 1.0f / (1.0f + _g * (_g + _damping));
    _a2 = _g * _a1;
    _a3 = _g * _a2;
}

float Filter::Process(float input) {
    if (_mode == Mode::NONE) {
        return input;
    }
    const float v3 = input - _ic2;
    const float v1 = _a1 * _ic1 + _a2 * v3;
    const float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    // Both outputs are computed from the old states before either state is overwritten.
    _ic1 = 2.0f * v1 - _ic1;
    _ic2 = 2.0f * v2 - _ic2;
    switch (_mode) {
    case Mode::LOWPASS:
        return v2;
    case Mode::BANDPASS:
        return v1;
    case Mode::HIGHPASS:
        return input - _damping * v1 - v2;
    case Mode::NONE:
        break;
    }
    return input;
}

} // namespace synth
