/*
 * Computes the envelope level straight from the time, with no state between calls, so moments can
 * be asked for in any order.
 */
#include "Envelope.hpp"

#include <cmath>

namespace synth {

float Envelope::HeldLevel(double time) const {
    // With a zero attack this test fails for every time from 0 on, so the division is not reached.
    if (time < attack) {
        return static_cast<float>(time / attack);
    }
    if (decay <= 0.0f) {
        return sustain;
    }
    return sustain + (1.0f - sustain) * static_cast<float>(std::exp(-(time - attack) / decay));
}

float Envelope::Level(double time, double noteLength) const {
    if (time < 0.0) {
        return 0.0f;
    }
    if (time <= noteLength) {
        return HeldLevel(time);
    }
    // The release starts from the level actually reached, so a note let go halfway up its attack
    // fades from 0.5 without a jump.
    const float atRelease = HeldLevel(noteLength);
    if (release <= 0.0f) {
        return 0.0f;
    }
    return atRelease * static_cast<float>(std::exp(-(time - noteLength) / release));
}

} // namespace synth
