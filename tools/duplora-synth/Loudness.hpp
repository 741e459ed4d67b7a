#pragma once

#include "AudioBuffer.hpp"

#include <optional>

namespace synth {

// Integrated loudness as broadcasters measure it (ITU-R BS.1770, EBU R128), in LUFS: the signal is
// K-weighted (a high shelf for the head, a high-pass for the lowest octaves), its mean square taken
// over 400 ms blocks stepped by 100 ms, and the blocks averaged after two gates, an absolute one at
// -70 LUFS and one 10 LU under the ungated mean. Left and right count alike. A full-scale 1 kHz sine
// on one channel reads -3 LUFS.
class Loudness {
public:
    static constexpr double ABSOLUTE_GATE = -70.0;
    static constexpr double RELATIVE_GATE = -10.0;
    static constexpr double BLOCK_SECONDS = 0.4;
    static constexpr double STEP_SECONDS = 0.1;

    // Nothing for a clip with no block above the absolute gate (silence, or all but). A clip shorter
    // than one block is measured as one block of its own length.
    static std::optional<double> Integrated(const AudioBuffer& buffer);
};

} // namespace synth
