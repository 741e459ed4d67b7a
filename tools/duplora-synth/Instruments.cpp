/*
 * Describes each instrument as a Patch returned by value, so a caller can alter its copy without
 * affecting other users of the sound. Members not named keep the defaults declared in Patch, so
 * changing a default there also reaches these sounds. C++ requires the named members to follow
 * their declaration order. An amp sustain of 0 lets a sound die away even while the note is held;
 * the others settle on a steady level until release.
 */
#include "Instruments.hpp"

namespace synth {

using Wave = Patch::Wave;
using Mode = Filter::Mode;

// Notes shorter than the 0.45 s attack never reach full level: one let go after 0.225 s fades from
// half. By Envelope::Tail the sound lasts 6 * 0.4 = 2.4 s past the note's end.
Patch Instruments::SoftPad() {
    return Patch{.wave = Wave::SAW,
                 .unison = 3,
                 .detuneCents = 16.0f,
                 .amp = {.attack = 0.45f, .decay = 1.2f, .sustain = 0.8f, .release = 0.4f},
                 .filter = Mode::LOWPASS,
                 .cutoff = 850.0f,
                 .resonance = 0.1f};
}

// The filter envelope falls over three times as fast as the amp: 0.27 s after its attack it is
// down to 5%, while the amp still stands near 41%.
Patch Instruments::Pluck() {
    return Patch{.wave = Wave::SAW,
                 .amp = {.attack = 0.002f, .decay = 0.3f, .sustain = 0.0f, .release = 0.12f},
                 .filter = Mode::LOWPASS,
                 .cutoff = 420.0f,
                 .resonance = 0.2f,
                 .filterEnvOctaves = 3.2f,
                 .filterEnv = {.attack = 0.001f, .decay = 0.09f, .sustain = 0.0f, .release = 0.1f}};
}

// The amp decays towards 0.3, not to silence: 0.8 s after the attack it stands at 0.3 + 0.7 *
// 0.37, about 0.56.
Patch Instruments::ElectricPiano() {
    return Patch{.wave = Wave::SINE,
                 .fmRatio = 1.0f,
                 .fmIndex = 1.6f,
                 .fmDecay = 0.35f,
                 .vibratoCents = 4.0f,
                 .vibratoRate = 4.5f,
                 .amp = {.attack = 0.004f, .decay = 0.8f, .sustain = 0.3f, .release = 0.35f}};
}

// A ratio that is not a whole number puts the FM sidebands off the harmonic series, which gives
// the metallic ring. Rounding it to 3 or 4 would lose that.
Patch Instruments::Bell() {
    return Patch{.wave = Wave::SINE,
                 .fmRatio = 3.5f,
                 .fmIndex = 2.2f,
                 .fmDecay = 0.25f,
                 .amp = {.attack = 0.002f, .decay = 0.55f, .sustain = 0.0f, .release = 0.3f}};
}

// The FM decay is far shorter than the amp decay, so the bright strike gives way to a nearly pure
// sine while the note still sounds.
Patch Instruments::Marimba() {
    return Patch{.wave = Wave::SINE,
                 .fmRatio = 4.0f,
                 .fmIndex = 1.1f,
                 .fmDecay = 0.04f,
                 .amp = {.attack = 0.002f, .decay = 0.22f, .sustain = 0.0f, .release = 0.1f}};
}

// Both envelopes sustain above zero, so a long melody note settles on a steady level instead of
// dying out.
Patch Instruments::PulseLead() {
    return Patch{.wave = Wave::SQUARE,
                 .pulseWidth = 0.3f,
                 .vibratoCents = 9.0f,
                 .vibratoRate = 5.5f,
                 .amp = {.attack = 0.006f, .decay = 0.3f, .sustain = 0.55f, .release = 0.1f},
                 .filter = Mode::LOWPASS,
                 .cutoff = 1300.0f,
                 .resonance = 0.15f,
                 .filterEnvOctaves = 1.5f,
                 .filterEnv = {.attack = 0.003f, .decay = 0.18f, .sustain = 0.3f, .release = 0.1f}};
}

Patch Instruments::SawLead() {
    return Patch{.wave = Wave::SAW,
                 .unison = 2,
                 .detuneCents = 12.0f,
                 .vibratoCents = 12.0f,
                 .vibratoRate = 5.2f,
                 .amp = {.attack = 0.005f, .decay = 0.4f, .sustain = 0.7f, .release = 0.1f},
                 .filter = Mode::LOWPASS,
                 .cutoff = 2200.0f,
                 .resonance = 0.2f,
                 .filterEnvOctaves = 1.0f,
                 .filterEnv = {.attack = 0.003f, .decay = 0.25f, .sustain = 0.4f, .release = 0.1f}};
}

// The filter envelope rises more slowly than the amp: when the amp is full at 0.02 s, the filter
// envelope has reached only 57%, so the tone opens after the note has begun.
Patch Instruments::Brass() {
    return Patch{.wave = Wave::SAW,
                 .unison = 3,
                 .detuneCents = 10.0f,
                 .vibratoCents = 8.0f,
                 .vibratoRate = 5.0f,
                 .amp = {.attack = 0.02f, .decay = 0.5f, .sustain = 0.8f, .release = 0.18f},
                 .filter = Mode::LOWPASS,
                 .cutoff = 650.0f,
                 .resonance = 0.15f,
                 .filterEnvOctaves = 2.4f,
                 .filterEnv = {.attack = 0.035f, .decay = 0.35f, .sustain = 0.45f, .release = 0.2f}};
}

Patch Instruments::SoftBass() {
    return Patch{.wave = Wave::TRIANGLE,
                 .subLevel = 0.6f,
                 .amp = {.attack = 0.006f, .decay = 0.6f, .sustain = 0.55f, .release = 0.08f},
                 .filter = Mode::LOWPASS,
                 .cutoff = 650.0f};
}

// The release of 0.05 s leaves a tail of just 0.3 s, which keeps fast repeated bass notes from
// blurring together.
Patch Instruments::SynthBass() {
    return Patch{.wave = Wave::SAW,
                 .subLevel = 0.5f,
                 .amp = {.attack = 0.003f, .decay = 0.3f, .sustain = 0.7f, .release = 0.05f},
                 .filter = Mode::LOWPASS,
                 .cutoff = 380.0f,
                 .resonance = 0.3f,
                 .filterEnvOctaves = 2.0f,
                 .filterEnv = {.attack = 0.002f, .decay = 0.12f, .sustain = 0.15f, .release = 0.05f}};
}

// The pitch drop's time is a sixth of the amp decay, so the fall is heard as the strike and the
// body follows at the lower pitch.
Patch Instruments::Kick() {
    return Patch{.wave = Wave::SINE,
                 .pitchDrop = 30.0f,
                 .pitchDropTime = 0.03f,
                 .amp = {.attack = 0.001f, .decay = 0.18f, .sustain = 0.0f, .release = 0.05f}};
}

Patch Instruments::Snare() {
    return Patch{.wave = Wave::TRIANGLE,
                 .noiseLevel = 1.4f,
                 .pitchDrop = 5.0f,
                 .pitchDropTime = 0.02f,
                 .amp = {.attack = 0.001f, .decay = 0.12f, .sustain = 0.0f, .release = 0.05f},
                 .filter = Mode::LOWPASS,
                 .cutoff = 7000.0f};
}

// Filter's band-pass output peaks at 1 / damping, so resonance also changes loudness: 0.4 means a
// damping of 1.2 and a gain of about 0.83 at the centre.
Patch Instruments::Clap() {
    return Patch{.wave = Wave::NOISE,
                 .amp = {.attack = 0.002f, .decay = 0.09f, .sustain = 0.0f, .release = 0.05f},
                 .filter = Mode::BANDPASS,
                 .cutoff = 1400.0f,
                 .resonance = 0.4f};
}

// The level is down to 5% about 0.1 s after the attack, so close hits stay separate.
Patch Instruments::HiHat() {
    return Patch{.wave = Wave::NOISE,
                 .amp = {.attack = 0.001f, .decay = 0.035f, .sustain = 0.0f, .release = 0.02f},
                 .filter = Mode::HIGHPASS,
                 .cutoff = 8000.0f,
                 .resonance = 0.2f};
}

// The attack is twelve times that of HiHat, so the noise swells in rather than ticks.
Patch Instruments::Shaker() {
    return Patch{.wave = Wave::NOISE,
                 .amp = {.attack = 0.012f, .decay = 0.05f, .sustain = 0.0f, .release = 0.03f},
                 .filter = Mode::BANDPASS,
                 .cutoff = 6000.0f,
                 .resonance = 0.3f};
}

// An attack of 0.0005 s is about 22 samples at 44100 Hz, short enough to click yet still starting
// from zero.
Patch Instruments::WoodBlock() {
    return Patch{.wave = Wave::SINE,
                 .fmRatio = 2.3f,
                 .fmIndex = 1.5f,
                 .fmDecay = 0.015f,
                 .amp = {.attack = 0.0005f, .decay = 0.045f, .sustain = 0.0f, .release = 0.02f}};
}

} // namespace synth
