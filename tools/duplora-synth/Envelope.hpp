#pragma once

namespace synth {

// Attack, decay, sustain, release. The attack is a linear ramp from silence so
// that every note starts on zero; decay and release are exponential, as struck
// and plucked sounds die away.
class Envelope {
public:
    float attack = 0.005f; // seconds to full level
    float decay = 0.2f;    // time constant towards the sustain level, seconds
    float sustain = 0.7f;  // level held while the note is down, 0 to 1
    float release = 0.1f;  // time constant of the fade after the note ends, seconds

    // The level at `time` seconds after the note started, for a note held `noteLength` seconds.
    float Level(double time, double noteLength) const;
    // How long the note still sounds after it is let go, before it is cut.
    double Tail() const { return release * 6.0; }

private:
    float HeldLevel(double time) const;
};

} // namespace synth
