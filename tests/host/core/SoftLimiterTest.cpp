#include "host/SoftLimiter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace host {
namespace {

constexpr int RATE = 48000;
constexpr std::size_t BUFFER_FRAMES = 1024;

// Adds a full-scale tone burst to an interleaved stereo mix, as the mixer sums its channels.
void AddBurst(std::vector<float>& mix, double hertz, std::size_t start, std::size_t frames, float level) {
    for (std::size_t f = 0; f < frames && (start + f) * 2 + 1 < mix.size(); ++f) {
        const float value =
            level *
            static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(f) / RATE));
        mix[(start + f) * 2] += value;
        mix[(start + f) * 2 + 1] += value;
    }
}

// Runs the mix through the limiter in the device's buffer size.
void Limit(SoftLimiter& limiter, std::vector<float>& mix) {
    for (std::size_t at = 0; at < mix.size(); at += BUFFER_FRAMES * 2) {
        limiter.Process(std::span<float>(mix).subspan(at, std::min(BUFFER_FRAMES * 2, mix.size() - at)));
    }
}

float Peak(const std::vector<float>& mix, std::size_t fromFrame, std::size_t toFrame) {
    float peak = 0.0f;
    for (std::size_t i = fromFrame * 2; i < toFrame * 2; ++i) {
        peak = std::max(peak, std::abs(mix[i]));
    }
    return peak;
}

TEST(SoftLimiter, TenLoudEffectsAtOnceStayUnderFullScale) {
    // Ten effects at full scale starting within 10 ms of each other, then quiet music alone.
    std::vector<float> mix(static_cast<std::size_t>(RATE) * 3 * 2, 0.0f);
    for (int i = 0; i < 10; ++i) {
        AddBurst(mix, 220.0 * (i + 1) * 1.07, static_cast<std::size_t>(i) * RATE / 1000, RATE / 2, 1.0f);
    }
    AddBurst(mix, 330.0, 0, static_cast<std::size_t>(RATE) * 3, 0.25f);
    ASSERT_GT(Peak(mix, 0, RATE / 2), 5.0f) << "the raw mix must clip for the test to mean anything";

    SoftLimiter limiter(RATE, 2);
    Limit(limiter, mix);
    // Under full scale everywhere: at the ceiling, give or take the rounding of one multiplication.
    EXPECT_LE(Peak(mix, 0, mix.size() / 2), SoftLimiter::CEILING * 1.000001f);
    // Turned down as a whole, not squared off: the burst still reaches close to the ceiling.
    EXPECT_GT(Peak(mix, 0, RATE / 2), 0.8f);
    // A second and a half after the burst the music plays at its own level again.
    EXPECT_NEAR(Peak(mix, RATE * 2, RATE * 3), 0.25f, 0.005f);
    EXPECT_NEAR(limiter.Gain(), 1.0f, 1e-3f);
}

TEST(SoftLimiter, LeavesAMixUnderTheCeilingAsItIs) {
    std::vector<float> mix(static_cast<std::size_t>(RATE) * 2, 0.0f);
    AddBurst(mix, 440.0, 0, RATE, 0.5f);
    AddBurst(mix, 660.0, RATE / 4, RATE / 2, 0.4f);
    const std::vector<float> original = mix;
    SoftLimiter limiter(RATE, 2);
    Limit(limiter, mix);
    EXPECT_EQ(mix, original);
}

} // namespace
} // namespace host
