/*
 * Measures how loud a clip sounds as one number. Each channel runs through two filters in series,
 * and the squared results are added into one power value per frame. Overlapping blocks average
 * that power, and two gating passes then drop the quiet blocks, the second using a threshold
 * derived from the first. Averages are taken on power, and decibels appear only for comparing with
 * a gate and for the result.
 */
#include "Loudness.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace synth {

namespace {

// A second-order section in direct form I.
struct Biquad {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    // The last two inputs and outputs. They belong to one signal, so each channel needs its own
    // section.
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must move first, or x2 would receive the new input.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, designed for the pack's sample rate from the analogue
// prototypes behind the 48 kHz coefficients of the recommendation.
Biquad HeadShelf(double rate) {
    constexpr double F0 = 1681.974450955533;
    constexpr double GAIN_DB = 3.999843853973347;
    constexpr double Q = 0.7071752369554196;
    // The tangent makes up for the frequency warping of the bilinear transform, so the corner
    // lands on F0 at any sample rate.
    const double k = std::tan(std::numbers::pi * F0 / rate);
    const double vh = std::pow(10.0, GAIN_DB / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / Q + k * k;
    Biquad shelf;
    // With these terms a constant input passes at gain 1, while the top of the band is raised by
    // `vh`, about 1.58.
    shelf.b0 = (vh + vb * k / Q + k * k) / a0;
    shelf.b1 = 2.0 * (k * k - vh) / a0;
    shelf.b2 = (vh - vb * k / Q + k * k) / a0;
    shelf.a1 = 2.0 * (k * k - 1.0) / a0;
    shelf.a2 = (1.0 - k / Q + k * k) / a0;
    return shelf;
}

Biquad LowCut(double rate) {
    constexpr double F0 = 38.13547087602444;
    constexpr double Q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * F0 / rate);
    const double a0 = 1.0 + k / Q + k * k;
    Biquad cut;
    // The weights 1, -2, 1 sum to zero, so a constant offset is removed entirely. They are not
    // divided by a0, which leaves a passband gain of about 1.005 at 44100 Hz.
    cut.b0 = 1.0;
    cut.b1 = -2.0;
    cut.b2 = 1.0;
    cut.a1 = 2.0 * (k * k - 1.0) / a0;
    cut.a2 = (1.0 - k / Q + k * k) / a0;
    return cut;
}

double LoudnessOf(double meanSquare) {
    return -0.691 + 10.0 * std::log10(meanSquare);
}

} // namespace

std::optional<double> Loudness::Integrated(const AudioBuffer& buffer) {
    const std::size_t frames = buffer.Frames();
    if (frames == 0) {
        return std::nullopt;
    }
    // The K-weighted power of every frame, summed over the channels.
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < buffer.Channels(); ++c) {
        Biquad shelf = HeadShelf(AudioBuffer::SAMPLE_RATE);
        Biquad cut = LowCut(AudioBuffer::SAMPLE_RATE);
        for (std::size_t f = 0; f < frames; ++f) {
            const double weighted = cut.Process(shelf.Process(buffer.At(f, c)));
            // Channels are added, not averaged, so the same signal on both sides reads 3 dB louder
            // than on one.
            power[f] += weighted * weighted;
        }
    }
    const std::size_t block = std::min(frames, AudioBuffer::FramesOf(BLOCK_SECONDS));
    const std::size_t step = AudioBuffer::FramesOf(STEP_SECONDS);
    std::vector<double> blocks;
    double sum = 0.0;
    for (std::size_t f = 0; f < block; ++f) {
        sum += power[f];
    }
    for (std::size_t start = 0;; start += step) {
        blocks.push_back(sum / static_cast<double>(block));
        // Only whole blocks count. A 1 s clip has blocks of 17640 frames starting at 0, 4410 and
        // so on up to 26460, seven in all; a clip shorter than a block stops after its first.
        if (start + step + block > frames) {
            break;
        }
        // Slide the window by one step; the running sum is recomputed per block to keep rounding
        // from piling up over a minute of music.
        sum = 0.0;
        for (std::size_t f = start + step; f < start + step + block; ++f) {
            sum += power[f];
        }
    }
    const auto gatedMean = [&blocks](double gate) -> std::optional<double> {
        double total = 0.0;
        std::size_t count = 0;
        for (double z : blocks) {
            // The test for zero comes first because the logarithm of a silent block would be minus
            // infinity.
            if (z > 0.0 && LoudnessOf(z) > gate) {
                total += z;
                ++count;
            }
        }
        return count == 0 ? std::nullopt : std::optional<double>(total / static_cast<double>(count));
    };
    const std::optional<double> ungated = gatedMean(ABSOLUTE_GATE);
    if (!ungated) {
        return std::nullopt;
    }
    // The relative gate never falls below the absolute one: an ungated mean of -65 would give -75,
    // so -70 is used. The loudest block is at least as loud as the mean and therefore passes.
    const std::optional<double> gated =
        gatedMean(std::max(ABSOLUTE_GATE, LoudnessOf(*ungated) + RELATIVE_GATE));
    return LoudnessOf(gated ? *gated : *ungated);
}

} // namespace synth
