#pragma once

#include "AudioBuffer.hpp"

namespace synth {

// The three pieces of music, each a seamless stereo loop.
class Music {
public:
    // Home and theme list: calm, F major, 84 bpm, soft pads and plucks.
    static AudioBuffer Lobby();
    // Theme mode rounds: light and bouncy, G major, 108 bpm.
    static AudioBuffer ThemeMode();
    // Challenge mode: driving, A minor, 140 bpm.
    static AudioBuffer ChallengeMode();
};

} // namespace synth
