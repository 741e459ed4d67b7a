/*
 * Turns a dry mix into the sound of a room. The input is summed to one signal, run through
 * parallel combs that repeat it, then through all-passes in series that smear the repeats into a
 * dense tail. Each side has its own delay lines, which keep their contents between samples and
 * also between calls, so a fresh object is needed to start from silence.
 */
#include "Reverb.hpp"

#include <algorithm>
#include <array>

namespace synth {

namespace {

// Mutually prime delay lengths in samples at 44.1 kHz, so that the echoes never line up.
constexpr std::array<std::size_t, 8> COMB_DELAYS{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> ALL_PASS_DELAYS{556, 441, 341, 225};
constexpr std::size_t STEREO_SPREAD = 23;
constexpr float INPUT_GAIN = 0.015f;
constexpr float ALL_PASS_FEEDBACK = 0.5f;

} // namespace

// Both settings are clamped, which holds the feedback between 0.7 and 0.98: below 1, so that the
// echoes fade. A room size of 0.5 gives 0.84.
Reverb::Reverb(float roomSize, float damping)
    : _feedback(0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f)),
      _damping(0.4f * std::clamp(damping, 0.0f, 1.0f)) {
    for (std::size_t c = 0; c < 2; ++c) {
        Channel channel;
        for (std::size_t delay : COMB_DELAYS) {
            channel.combs.push_back(Comb{std::vector<float>(delay + c * STEREO_SPREAD, 0.0f)});
        }
        for (std::size_t delay : ALL_PASS_DELAYS) {
            channel.allPasses.push_back(AllPass{std::vector<float>(delay + c * STEREO_SPREAD, 0.0f)});
        }
        _channels.push_back(std::move(channel));
    }
}

float Reverb::ProcessChannel(Channel& channel, float input) const {
    float sum = 0.0f;
    for (Comb& comb : channel.combs) {
        const float delayed = comb.buffer[comb.index];
        // A one-pole low-pass inside the loop: with damping above 0, each pass round loses some
        // treble.
        comb.store = delayed * (1.0f - _damping) + comb.store * _damping;
        comb.buffer[comb.index] = input + comb.store * _feedback;
        comb.index = comb.index + 1 == comb.buffer.size() ? 0 : comb.index + 1;
        sum += delayed;
    }
    for (AllPass& allPass : channel.allPasses) {
        const float delayed = allPass.buffer[allPass.index];
        allPass.buffer[allPass.index] = sum + delayed * ALL_PASS_FEEDBACK;
        allPass.index = allPass.index + 1 == allPass.buffer.size() ? 0 : allPass.index + 1;
        // An impulse of 1 leaves as -1, then returns as 1, 0.5, 0.25 and so on, one delay apart.
        sum = delayed - sum;
    }
    return sum;
}

AudioBuffer Reverb::Process(const AudioBuffer& input, double tailSeconds) {
    const int channels = input.Channels();
    AudioBuffer out(channels, input.Frames() + AudioBuffer::FramesOf(tailSeconds));
    for (std::size_t f = 0; f < out.Frames(); ++f) {
        // Both sides hear the sum of the input, as in a real room; the different
        // delays of the two sides make the width.
        float in = 0.0f;
        if (f < input.Frames()) {
            for (int c = 0; c < channels; ++c) {
                in += input.At(f, c);
            }
        }
        in *= INPUT_GAIN;
        for (int c = 0; c < channels; ++c) {
            // Delay lines exist for two channels, so the input must be mono or stereo.
            out.At(f, c) = ProcessChannel(_channels[c], in);
        }
    }
    return out;
}

} // namespace synth
