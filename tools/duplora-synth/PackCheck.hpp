#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <vector>

namespace synth {

// Verifies a written pack the way the game will meet it: the catalogue parses
// and lists exactly the pack's clips, and every clip decodes, is normalised,
// plays at its kind's loudness with its catalogue volume factor, starts and
// ends on silence, or, when looped, wraps without a step.
// Listen-by-numbers: prints length, peak, RMS and loudness of every clip.
class PackCheck {
public:
    // A loop is seamless when the jump from its last sample to its first is no
    // larger than the sample steps around it (3 ms on either side): busy music
    // moves by several per cent of full scale between samples, a click stands
    // out of that, and the codec's noise at the stream's edges does not. Below
    // the floor every jump passes.
    static constexpr std::size_t LOOP_NEIGHBOURS = 128;
    static constexpr double LOOP_STEP_FLOOR = 0.005;
    // One-shots end on their fades: both edge samples are (nearly) zero.
    static constexpr double EDGE_LIMIT = 0.001;
    // The codec's ripple moves a clip's peak by a fraction of a decibel either way; within this the
    // clip keeps its headroom and nothing clips.
    static constexpr double PEAK_TOLERANCE_DB = 0.75;
    // A tone keeps its level through the codec to a small fraction of a decibel.
    static constexpr double CODEC_LEVEL_TOLERANCE_DB = 0.1;
    // A clip's mean stays near zero: an offset wastes headroom and clicks when playback starts or stops.
    static constexpr double DC_LIMIT = 0.005;
    // A clip with its volume factor plays this close to its kind's target (LU); the factor's three
    // decimals cost under 0.1 LU.
    static constexpr double LOUDNESS_TOLERANCE = 0.5;

    static bool Run(const std::filesystem::path& root, std::ostream& out);

private:
    static bool CheckCodec(std::ostream& out);
    // The volume factors, in the clips' order; empty when the catalogue is refused.
    static std::vector<double> CheckCatalogue(const std::filesystem::path& root, std::ostream& out);
    static bool CheckClips(const std::filesystem::path& root, const std::vector<double>& volumeRates,
                           std::ostream& out);
};

} // namespace synth
