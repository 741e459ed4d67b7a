#pragma once

namespace synth {

// A state-variable filter in its trapezoidal form: it stays stable while the
// cutoff moves every few samples, which the sweeps and filter envelopes need.
class Filter {
public:
    enum class Mode { NONE, LOWPASS, HIGHPASS, BANDPASS };

    Filter(Mode mode, float resonance);

    // Cutoff in Hz; clamped below the Nyquist frequency.
    void SetCutoff(float hertz);
    float Process(float input);

private:
    Mode _mode;
    float _damping;
    float _g = 0.0f;
    float _a1 = 0.0f;
    float _a2 = 0.0f;
    float _a3 = 0.0f;
    float _ic1 = 0.0f;
    float _ic2 = 0.0f;
};

} // namespace synth
