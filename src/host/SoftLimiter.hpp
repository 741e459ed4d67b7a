#pragma once

#include <span>

namespace host {

// The last stage of the sound output: keeps a mix of any number of sounds under full scale without
// clipping. Below the ceiling the signal passes untouched. A frame that would pass the ceiling lowers
// the gain at once, so no sample gets through above it; the gain then recovers smoothly over the
// release time, so a burst of loud effects is turned down as a whole instead of being squared off.
//
// Lifecycle: made for one sample rate and channel count; `Process` runs on the audio thread only, one
// buffer after another, and carries the gain from one buffer to the next.
class SoftLimiter {
public:
    // -0.5 dBFS: what the output never exceeds.
    static constexpr float CEILING = 0.944f;
    static constexpr float RELEASE_SECONDS = 0.2f;

    SoftLimiter(int sampleRate, int channels);

    // Limits interleaved samples in place.
    void Process(std::span<float> samples);
    float Gain() const { return _gain; }

private:
    int _channels;
    float _recovery;
    float _gain = 1.0f;
};

} // namespace host
