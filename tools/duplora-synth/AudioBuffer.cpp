/*
 * Assembles clips by adding signals into one interleaved buffer, then folds, fades, trims or
 * scales the sum in place. Callers give positions in frames, and multiplying by the channel count
 * turns them into sample indices. Mixing grows the buffer with silence when a signal runs past the
 * end and never clips, so sums may pass 1.0 until Normalise scales them. TrimTail and Normalise
 * measure against the current peak, so their result depends on the steps run before them.
 */
#include "AudioBuffer.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace synth {

AudioBuffer::AudioBuffer(int channels, std::size_t frames)
    : _channels(channels), _samples(frames * static_cast<std::size_t>(channels), 0.0f) {
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
}

// Rounds to the nearest frame, so a product that lands just under a whole number in floating point
// does not lose a frame; 0.1 s gives 4410.
std::size_t AudioBuffer::FramesOf(double seconds) {
    assert(seconds >= 0.0 && "a duration is never negative");
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

// Only ever grows. Growth may reallocate, so spans and references taken from the buffer earlier
// must not be used afterwards.
void AudioBuffer::EnsureFrames(std::size_t frames) {
    if (frames > Frames()) {
        _samples.resize(frames * _channels, 0.0f);
    }
}

void AudioBuffer::MixMono(std::span<const float> signal, std::size_t atFrame, float gain, float pan) {
    EnsureFrames(atFrame + signal.size());
    if (_channels == 1) {
        for (std::size_t i = 0; i < signal.size(); ++i) {
            _samples[atFrame + i] += signal[i] * gain;
        }
        return;
    }
    // Equal-power law: the sum of squares of both gains stays 1 across the field.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    // At centre pan the angle is pi/4 and the cosine 0.707; the factor sqrt(2) lifts that to 1, so
    // a centred signal reaches both sides at `gain`. Hard left gives 1.414 times `gain` on the
    // left and nothing on the right.
    const float left = gain * static_cast<float>(std::cos(angle)) * std::numbers::sqrt2_v<float>;
    const float right = gain * static_cast<float>(std::sin(angle)) * std::numbers::sqrt2_v<float>;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        _samples[(atFrame + i) * 2] += signal[i] * left;
        _samples[(atFrame + i) * 2 + 1] += signal[i] * right;
    }
}

void AudioBuffer::Mix(const AudioBuffer& other, std::size_t atFrame, float gain) {
    assert(other._channels == _channels && "mixing needs equal channel counts");
    EnsureFrames(atFrame + other.Frames());
    const std::size_t offset = atFrame * _channels;
    for (std::size_t i = 0; i < other._samples.size(); ++i) {
        _samples[offset + i] += other._samples[i] * gain;
    }
}

void AudioBuffer::WrapLoop(std::size_t loopFrames) {
    assert(loopFrames > 0 && "a loop has a length");
    EnsureFrames(loopFrames);
    const std::size_t loopSamples = loopFrames * _channels;
    // The loop length is a whole number of frames, so the remainder keeps each sample in its
    // channel: with 4 stereo frames (8 samples), sample 17 lands on sample 1, still on the right.
    // A tail longer than the loop folds back several times.
    for (std::size_t i = loopSamples; i < _samples.size(); ++i) {
        _samples[i % loopSamples] += _samples[i];
    }
    _samples.resize(loopSamples);
}

void AudioBuffer::FadeEdges(double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t frames = Frames();
    // Clamping keeps the indices inside a clip shorter than its fade. Where both fades overlap,
    // their gains multiply.
    const std::size_t fadeIn = std::min(FramesOf(fadeInSeconds), frames);
    const std::size_t fadeOut = std::min(FramesOf(fadeOutSeconds), frames);
    for (std::size_t f = 0; f < fadeIn; ++f) {
        const float gain = static_cast<float>(f) / static_cast<float>(fadeIn);
        for (int c = 0; c < _channels; ++c) {
            At(f, c) *= gain;
        }
    }
    // The ramp ends on exactly zero at the last frame.
    for (std::size_t f = 0; f < fadeOut; ++f) {
        // Four frames get 0, 1/3, 2/3 and 1, counted from the end. A single frame would divide
        // zero by zero, hence its own case.
        const float gain = fadeOut == 1 ? 0.0f : static_cast<float>(f) / static_cast<float>(fadeOut - 1);
        for (int c = 0; c < _channels; ++c) {
            At(frames - 1 - f, c) *= gain;
        }
    }
}

void AudioBuffer::TrimTail(double floorDb) {
    const float floor = Peak() * static_cast<float>(std::pow(10.0, floorDb / 20.0));
    std::size_t end = _samples.size();
    // Comparing with `<=` lets a silent buffer, whose floor is 0, run down to the one frame kept
    // below.
    while (end > 0 && std::abs(_samples[end - 1]) <= floor) {
        --end;
    }
    // Whole frames only, keeping at least one.
    const std::size_t frames = std::max<std::size_t>(1, (end + _channels - 1) / std::max(_channels, 1));
    // The division above rounds up, so a stereo end of 5 samples keeps 3 frames. The minimum stops
    // an empty buffer from growing.
    _samples.resize(std::min(_samples.size(), frames * _channels));
}

void AudioBuffer::Normalise(double peakDb) {
    const float peak = Peak();
    if (peak <= 0.0f) {
        return;
    }
    // A peak of 0.5 with a target of 0 dB gives a gain of 2. The silent case has already returned,
    // so the divisor is above zero.
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (float& sample : _samples) {
        sample *= gain;
    }
}

float AudioBuffer::Peak() const {
    float peak = 0.0f;
    for (float sample : _samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double AudioBuffer::Rms() const {
    if (_samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (float sample : _samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(_samples.size()));
}

} // namespace synth
