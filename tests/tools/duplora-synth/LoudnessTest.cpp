#include "Loudness.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace synth {
namespace {

AudioBuffer Sine(int channels, double hertz, double amplitude, double seconds) {
    AudioBuffer buffer(channels, AudioBuffer::FramesOf(seconds));
    for (std::size_t f = 0; f < buffer.Frames(); ++f) {
        const double phase =
            2.0 * std::numbers::pi * hertz * static_cast<double>(f) / AudioBuffer::SAMPLE_RATE;
        for (int c = 0; c < channels; ++c) {
            buffer.At(f, c) = static_cast<float>(amplitude * std::sin(phase));
        }
    }
    return buffer;
}

TEST(Loudness, ReadsReferenceTones) {
    struct Case {
        int channels;
        double hertz;
        double amplitude;
        double seconds;
        double lufs;
    };
    // The reference: a 1 kHz sine at -20 dBFS on one channel reads -23 LUFS; both channels add 3 dB;
    // a tone shorter than a block is measured over its own length; the K-weighting takes 8.3 dB off
    // 30 Hz and adds 0.7 dB at 1 kHz, which the -0.691 of the definition takes back.
    const Case cases[] = {
        {1, 1000.0, 0.1, 5.0, -23.0},
        {2, 1000.0, 0.1, 5.0, -20.0},
        {1, 1000.0, 0.1, 0.2, -23.0},
        {1, 30.0, 0.1, 5.0, -32.0},
    };
    for (const Case& c : cases) {
        const auto measured = Loudness::Integrated(Sine(c.channels, c.hertz, c.amplitude, c.seconds));
        ASSERT_TRUE(measured.has_value());
        EXPECT_NEAR(*measured, c.lufs, 0.3)
            << c.channels << " channels, " << c.hertz << " Hz, " << c.seconds << " s";
    }
}

TEST(Loudness, GatesOutSilenceAroundASound) {
    // Three seconds of silence after one second of tone leave the tone's loudness nearly as it was
    // (ungated it would read 6 LU lower); only the blocks that straddle the tone's end pull it down.
    AudioBuffer buffer = Sine(1, 1000.0, 0.1, 1.0);
    buffer.Mix(AudioBuffer(1, AudioBuffer::FramesOf(3.0)), AudioBuffer::FramesOf(1.0), 1.0f);
    const auto measured = Loudness::Integrated(buffer);
    ASSERT_TRUE(measured.has_value());
    EXPECT_NEAR(*measured, -23.0, 1.0);
}

TEST(Loudness, SilenceHasNoLoudness) {
    EXPECT_FALSE(Loudness::Integrated(AudioBuffer(1, AudioBuffer::FramesOf(1.0))).has_value());
    EXPECT_FALSE(Loudness::Integrated(AudioBuffer(2, 0)).has_value());
    EXPECT_FALSE(Loudness::Integrated(Sine(1, 1000.0, 1e-5, 1.0)).has_value());
}

} // namespace
} // namespace synth
