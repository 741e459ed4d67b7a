#pragma once

#include "Patch.hpp"

namespace synth {

// The instrument sounds shared by the music and the effects, so that the game
// sounds like one piece: the chime of a found difference is the bell of the music.
class Instruments {
public:
    static Patch SoftPad();
    static Patch Pluck();
    static Patch ElectricPiano();
    static Patch Bell();
    static Patch Marimba();
    static Patch PulseLead();
    static Patch SawLead();
    static Patch Brass();
    static Patch SoftBass();
    static Patch SynthBass();
    static Patch Kick();
    static Patch Snare();
    static Patch Clap();
    static Patch HiHat();
    static Patch Shaker();
    static Patch WoodBlock();
};

} // namespace synth
