#include "host/SoftLimiter.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace host {

SoftLimiter::SoftLimiter(int sampleRate, int channels)
    : _channels(channels),
      // The share of the way back to full gain made each frame: a one-pole recovery that gets within
      // 1/e of it in RELEASE_SECONDS.
      _recovery(1.0f - std::exp(-1.0f / (RELEASE_SECONDS * static_cast<float>(sampleRate)))) {
    assert(sampleRate > 0 && channels > 0 && "a limiter needs a sample rate and channels");
}

void SoftLimiter::Process(std::span<float> samples) {
    const std::size_t channels = static_cast<std::size_t>(_channels);
    for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) {
            peak = std::max(peak, std::abs(samples[frame + c]));
        }
        const float allowed = peak > CEILING ? CEILING / peak : 1.0f;
        // Down at once, up slowly; the gain never rises above what this frame allows.
        _gain = allowed < _gain ? allowed : _gain + (allowed - _gain) * _recovery;
        if (_gain < 1.0f) {
            for (std::size_t c = 0; c < channels; ++c) {
                samples[frame + c] *= _gain;
            }
        }
    }
}

} // namespace host
