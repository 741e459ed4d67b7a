#include "SoundEffects.hpp"

#include "Instruments.hpp"
#include "SoundEffect.hpp"

#include <array>
#include <cstddef>

// Index: shared patches (beep, pop, swoosh); then the effects in the order of
// the header: board taps, curtains, the countdown, hints and items, the
// interface cues of the round, the result stamps, popups and buttons.

namespace synth {

namespace {

using Wave = Patch::Wave;
using Mode = Filter::Mode;

// A plain beep: a square wave softened by a low-pass, for the interface cues.
Patch Beep() {
    return Patch{.wave = Wave::SQUARE,
                 .amp = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.5f, .release = 0.03f},
                 .filter = Mode::LOWPASS,
                 .cutoff = 3200.0f};
}

// A pop: a sine that bends quickly, up for opening and down for closing.
Patch Pop(float bendSemitones) {
    return Patch{.wave = Wave::SINE,
                 .bendSemitones = bendSemitones,
                 .bendTime = 0.07f,
                 .amp = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.0f, .release = 0.03f}};
}

// Filtered noise whose band sweeps between two frequencies over the note.
Patch Swoosh(float from, float to, float attack) {
    return Patch{.wave = Wave::NOISE,
                 .amp = {.attack = attack, .decay = 0.3f, .sustain = 0.6f, .release = 0.07f},
                 .filter = Mode::BANDPASS,
                 .cutoff = from,
                 .cutoffEnd = to,
                 .resonance = 0.55f};
}

} // namespace

AudioBuffer SoundEffects::FoundDifference() {
    constexpr float CHIME_TOP_HZ = 10000.0f;
    const Patch bell = Instruments::Bell();
    return SoundEffect(101)
        .NoteAt(bell, 88, 0.0, 0.1, 0.8f)    // E6
        .NoteAt(bell, 95, 0.06, 0.1, 0.9f)   // B6
        .NoteAt(bell, 100, 0.12, 0.1, 0.35f) // E7, the shimmer on top
        .Room(0.4f, 0.5f, 0.25f, 0.6)
        // The bell's upper partials turn shrill on a phone's speaker; the chime keeps what is under it.
        .LowPass(CHIME_TOP_HZ)
        .Finish();
}

AudioBuffer SoundEffects::WrongTap() {
    const Patch buzz{.wave = Wave::SQUARE,
                     .unison = 2,
                     .detuneCents = 40.0f,
                     .bendSemitones = -1.5f,
                     .bendTime = 0.15f,
                     .amp = {.attack = 0.004f, .decay = 0.06f, .sustain = 0.45f, .release = 0.03f},
                     .filter = Mode::LOWPASS,
                     .cutoff = 1600.0f};
    return SoundEffect(102).Note(buzz, 150.0, 0.0, 0.11).Note(buzz, 150.0, 0.15, 0.16).Finish();
}

AudioBuffer SoundEffects::CurtainOpen() {
    return SoundEffect(103)
        .Note(Swoosh(350.0f, 3200.0f, 0.08f), 1.0, 0.0, 0.45)
        .Room(0.3f, 0.6f, 0.2f, 0.4)
        .Finish();
}

AudioBuffer SoundEffects::CurtainClose() {
    return SoundEffect(104)
        .Note(Swoosh(2800.0f, 350.0f, 0.28f), 1.0, 0.0, 0.42)
        .Note(Instruments::Kick(), 55.0, 0.42, 0.1, 0.6f) // the two halves meet
        .Room(0.3f, 0.6f, 0.15f, 0.4)
        .Finish();
}

AudioBuffer SoundEffects::TimeRefill() {
    const Patch glide{.wave = Wave::SINE,
                      .bendSemitones = 24.0f,
                      .bendTime = 0.7f,
                      .vibratoCents = 30.0f,
                      .vibratoRate = 12.0f,
                      .amp = {.attack = 0.03f, .decay = 1.0f, .sustain = 0.9f, .release = 0.08f}};
    SoundEffect effect(105);
    effect.Note(glide, 330.0, 0.0, 0.7, 0.45f);
    // C major climbing two octaves alongside the glide.
    constexpr std::array<int, 7> CLIMB{72, 76, 79, 84, 88, 91, 96};
    for (std::size_t i = 0; i < CLIMB.size(); ++i) {
        effect.NoteAt(Instruments::Marimba(), CLIMB[i], 0.09 * static_cast<double>(i), 0.08, 0.6f);
    }
    return effect.Room(0.4f, 0.5f, 0.2f, 0.5).Finish();
}

AudioBuffer SoundEffects::TimePenalty() {
    const Patch fall{.wave = Wave::SAW,
                     .unison = 2,
                     .detuneCents = 20.0f,
                     .bendSemitones = -12.0f,
                     .bendTime = 0.4f,
                     .amp = {.attack = 0.005f, .decay = 0.5f, .sustain = 0.7f, .release = 0.06f},
                     .filter = Mode::LOWPASS,
                     .cutoff = 2000.0f,
                     .cutoffEnd = 400.0f};
    return SoundEffect(106)
        .Note(fall, 520.0, 0.0, 0.4)
        .Note(Instruments::Kick(), 70.0, 0.0, 0.1, 0.4f)
        .Finish();
}

AudioBuffer SoundEffects::WarningTick() {
    const Patch block = Instruments::WoodBlock();
    return SoundEffect(107)
        .Note(block, 1950.0, 0.0, 0.03)
        .Note(block, 1450.0, 0.5, 0.03, 0.8f)
        .FinishLoop(1.0);
}

AudioBuffer SoundEffects::HintUse() {
    // A pentatonic flourish up and back, each touch a little quieter.
    constexpr std::array<int, 6> SPARKLE{91, 96, 100, 98, 103, 100};
    SoundEffect effect(108);
    for (std::size_t i = 0; i < SPARKLE.size(); ++i) {
        effect.NoteAt(Instruments::Bell(), SPARKLE[i], 0.07 * static_cast<double>(i), 0.06,
                      1.0f - 0.1f * static_cast<float>(i));
    }
    return effect.Room(0.6f, 0.3f, 0.4f, 1.0).Finish();
}

AudioBuffer SoundEffects::GetItem() {
    const Patch coin{.wave = Wave::SQUARE,
                     .pulseWidth = 0.25f,
                     .amp = {.attack = 0.002f, .decay = 0.25f, .sustain = 0.3f, .release = 0.08f},
                     .filter = Mode::LOWPASS,
                     .cutoff = 5000.0f};
    return SoundEffect(109)
        .NoteAt(coin, 83, 0.0, 0.07)   // B5
        .NoteAt(coin, 88, 0.075, 0.28) // E6
        .NoteAt(Instruments::Bell(), 100, 0.075, 0.1, 0.3f)
        .Room(0.3f, 0.5f, 0.15f, 0.4)
        .Finish();
}

AudioBuffer SoundEffects::ReadyGo() {
    // The "Ready" beeps fall while "Ready" is on screen, the chord as "Go" arrives.
    SoundEffect effect(110);
    effect.NoteAt(Beep(), 81, 0.45, 0.14, 0.6f).NoteAt(Beep(), 81, 0.95, 0.14, 0.6f); // A5, A5
    for (int note : {69, 73, 76, 81}) {                                               // A major
        effect.NoteAt(Instruments::Brass(), note, 1.5, 0.5, 0.45f);
    }
    effect.NoteAt(Beep(), 93, 1.5, 0.35, 0.6f); // A6
    return effect.Room(0.45f, 0.5f, 0.25f, 0.8).Finish();
}

AudioBuffer SoundEffects::HurryUp() {
    SoundEffect effect(111);
    for (int i = 0; i < 6; ++i) {
        effect.NoteAt(Beep(), i % 2 == 0 ? 88 : 83, 0.12 * i, 0.09, 0.8f); // E6 and B5 in turn
    }
    return effect.Finish();
}

AudioBuffer SoundEffects::ClearFanfare() {
    const Patch brass = Instruments::Brass();
    SoundEffect effect(112);
    // The pick-up climbs the C major triad, then lands on the full chord.
    effect.NoteAt(brass, 67, 0.0, 0.1, 0.7f)
        .NoteAt(brass, 72, 0.12, 0.1, 0.7f)
        .NoteAt(brass, 76, 0.24, 0.1, 0.7f)
        .NoteAt(brass, 79, 0.36, 0.22, 0.75f)
        .NoteAt(brass, 76, 0.6, 0.1, 0.7f);
    for (int note : {72, 76, 79, 84}) {
        effect.NoteAt(brass, note, 0.72, 0.9, 0.45f);
    }
    constexpr std::array<int, 4> SPARKLE{84, 88, 91, 96};
    for (std::size_t i = 0; i < SPARKLE.size(); ++i) {
        effect.NoteAt(Instruments::Bell(), SPARKLE[i], 0.72 + 0.06 * static_cast<double>(i), 0.1, 0.35f);
    }
    effect.Note(Instruments::Kick(), 55.0, 0.72, 0.1, 0.7f).Note(Instruments::Clap(), 1.0, 0.72, 0.1, 0.5f);
    return effect.Room(0.55f, 0.45f, 0.3f, 1.2).Finish();
}

AudioBuffer SoundEffects::GameOver() {
    const Patch thud{.wave = Wave::NOISE,
                     .amp = {.attack = 0.001f, .decay = 0.15f, .sustain = 0.0f, .release = 0.05f},
                     .filter = Mode::LOWPASS,
                     .cutoff = 250.0f};
    const Patch sigh{.wave = Wave::SAW,
                     .vibratoCents = 25.0f,
                     .vibratoRate = 4.5f,
                     .amp = {.attack = 0.02f, .decay = 0.6f, .sustain = 0.7f, .release = 0.15f},
                     .filter = Mode::LOWPASS,
                     .cutoff = 500.0f,
                     .resonance = 0.3f,
                     .filterEnvOctaves = 1.5f,
                     .filterEnv = {.attack = 0.08f, .decay = 0.25f, .sustain = 0.2f, .release = 0.1f}};
    Patch heavyKick = Instruments::Kick();
    heavyKick.amp.decay = 0.35f;
    return SoundEffect(113)
        .Note(heavyKick, 45.0, 0.0, 0.3, 1.0f)
        .Note(thud, 1.0, 0.0, 0.1, 0.8f)
        .NoteAt(sigh, 67, 0.25, 0.3, 0.5f) // G4, F#4, F4, then a long E4
        .NoteAt(sigh, 66, 0.6, 0.3, 0.5f)
        .NoteAt(sigh, 65, 0.95, 0.3, 0.5f)
        .NoteAt(sigh, 64, 1.3, 0.8, 0.5f)
        .Room(0.5f, 0.5f, 0.25f, 1.0)
        .Finish();
}

AudioBuffer SoundEffects::Medal() {
    const Patch bell = Instruments::Bell();
    SoundEffect effect(114);
    effect.NoteAt(bell, 84, 0.0, 0.08).NoteAt(bell, 88, 0.08, 0.08).NoteAt(bell, 91, 0.16, 0.08);
    effect.NoteAt(bell, 96, 0.26, 0.3);
    for (int note : {72, 76, 79}) {
        effect.NoteAt(Instruments::ElectricPiano(), note, 0.26, 0.5, 0.4f);
    }
    effect.NoteAt(bell, 103, 0.4, 0.05, 0.3f).NoteAt(bell, 100, 0.5, 0.05, 0.25f);
    return effect.Room(0.6f, 0.3f, 0.35f, 1.2).Finish();
}

AudioBuffer SoundEffects::MasterStamp() {
    SoundEffect effect(115);
    // The stamp hits first; the F major fanfare and bells ring out after it.
    effect.Note(Instruments::Kick(), 60.0, 0.0, 0.15, 1.0f)
        .Note(Instruments::Clap(), 1.0, 0.0, 0.1, 0.7f)
        .Note(Instruments::Snare(), 190.0, 0.0, 0.1, 0.5f);
    for (int note : {65, 69, 72, 77}) {
        effect.NoteAt(Instruments::Brass(), note, 0.12, 0.9, 0.45f);
    }
    constexpr std::array<int, 4> BELLS{89, 93, 96, 101};
    for (std::size_t i = 0; i < BELLS.size(); ++i) {
        effect.NoteAt(Instruments::Bell(), BELLS[i], 0.12 + 0.07 * static_cast<double>(i), 0.1, 0.4f);
    }
    return effect.Room(0.6f, 0.4f, 0.3f, 1.2).Finish();
}

AudioBuffer SoundEffects::PopupOpen() {
    return SoundEffect(116).Note(Pop(10.0f), 380.0, 0.0, 0.08).Finish();
}

AudioBuffer SoundEffects::PopupClose() {
    return SoundEffect(117).Note(Pop(-10.0f), 700.0, 0.0, 0.08).Finish();
}

AudioBuffer SoundEffects::ButtonClick() {
    return SoundEffect(118)
        .Note(Instruments::WoodBlock(), 1200.0, 0.0, 0.02)
        .Note(Instruments::HiHat(), 1.0, 0.0, 0.02, 0.3f)
        .Finish();
}

} // namespace synth
