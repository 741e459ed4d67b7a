#pragma once

#include "Patch.hpp"

#include <vector>

namespace synth {

class Random;

// Renders single notes of a patch. Every note starts and ends on silence, so
// notes can be laid over each other anywhere without clicks.
class Voice {
public:
    // A mono note held `noteLength` seconds, followed by its release tail.
    static std::vector<float> Render(const Patch& patch, double frequency, double noteLength, float velocity,
                                     Random& random);
    // The frequency of a MIDI note number (69 = A4 = 440 Hz).
    static double Frequency(int midiNote);
};

} // namespace synth
