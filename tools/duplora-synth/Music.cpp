#include "Music.hpp"

#include "Instruments.hpp"
#include "Song.hpp"

#include <string>

// Index: Lobby, ThemeMode, ChallengeMode. Each piece is a chord table, a melody
// and step patterns for the accompaniment (see Song for the notation).

namespace synth {

namespace {

std::string Repeat(const std::string& bars, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += bars;
    }
    return out;
}

} // namespace

// 16 bars, about 46 s. Form A A' B A'': the opening motif falls from the third
// to the root and leaps to the fifth; the B part climbs over the relative minor.
AudioBuffer Music::Lobby() {
    Song song(84.0, 4,
              "Fmaj7:4 | C/E:4 | Dm7:4 | Bbmaj7:4 | F/A:4 | Gm7:4 | Bbmaj7:4 | C:4 |"
              "Dm7:4 | Am7:4 | Bbmaj7:4 | C:4 | Fmaj7:4 | C/E:4 | Bbmaj7:4 | Csus4:2 C:2 |");
    song.AddMelody(Instruments::ElectricPiano(),
                   "A4:1.5 G4:0.5 F4:1 C5:1 | G4:2 r:0.5 E4:0.5 F4:0.5 G4:0.5 |"
                   "A4:1.5 F4:0.5 D4:1 A4:1 | G4:1 F4:0.5 D4:0.5 F4:2 |"
                   "A4:1.5 G4:0.5 F4:1 C5:1 | D5:2 C5:0.5 Bb4:0.5 A4:0.5 G4:0.5 |"
                   "F4:1 G4:1 A4:1 D5:1 | C5:3 r:1 |"
                   "D5:1.5 C5:0.5 A4:1 F4:1 | E5:1.5 D5:0.5 C5:1 A4:1 |"
                   "D5:1 C5:0.5 Bb4:0.5 A4:1 F4:1 | G4:2 A4:0.5 Bb4:0.5 C5:1 |"
                   "A4:1.5 G4:0.5 F4:1 C5:1 | G4:1 E5:1 D5:1 C5:1 |"
                   "D5:1 C5:0.5 A4:0.5 Bb4:1 G4:1 | F4:2 E4:1 G4:1 |",
                   {.gain = 0.55f, .pan = 0.0f, .reverbSend = 0.35f});
    song.AddPad(Instruments::SoftPad(), 53, {.gain = 0.22f, .pan = 0.0f, .reverbSend = 0.5f});
    song.AddArpeggio(Instruments::Pluck(), "0-1-2-3- 2-1-2-1-", 60,
                     {.gain = 0.3f, .pan = 0.35f, .reverbSend = 0.4f});
    song.AddBass(Instruments::SoftBass(), "R------- 5---R---", 36,
                 {.gain = 0.55f, .pan = 0.0f, .reverbSend = 0.05f});
    song.AddDrum(Instruments::Kick(), 50.0, 0.25, "X....... ..x.....",
                 {.gain = 0.45f, .pan = 0.0f, .reverbSend = 0.0f});
    song.AddDrum(Instruments::Shaker(), 1.0, 0.25, "..o...o. ..o...o.",
                 {.gain = 0.12f, .pan = -0.3f, .reverbSend = 0.2f});
    song.AddDrum(Instruments::WoodBlock(), 900.0, 0.1, "........ o.......",
                 {.gain = 0.12f, .pan = 0.25f, .reverbSend = 0.3f});
    return song.RenderLoop(0.75f, 0.4f);
}

// 16 bars, about 36 s. A bouncy broken-chord tune over I-V-vi-IV, answered in
// the second half by a line that rises to the high A before turning home.
AudioBuffer Music::ThemeMode() {
    Song song(108.0, 4,
              "G:4 | D/F#:4 | Em7:4 | Cadd9:4 | G:4 | D:4 | C:4 | D:4 |"
              "Em:4 | C:4 | G/B:4 | D:4 | C:4 | D/F#:4 | G:2 Em:2 | C:2 D:2 |");
    song.AddMelody(Instruments::PulseLead(),
                   "D5:0.5 B4:0.5 G4:0.5 B4:0.5 D5:1 G5:1 | F#5:1.5 E5:0.5 D5:1 A4:1 |"
                   "B4:0.5 C5:0.5 D5:0.5 E5:0.5 D5:1 B4:1 | C5:1 D5:0.5 C5:0.5 B4:0.5 A4:1.5 |"
                   "D5:0.5 B4:0.5 G4:0.5 B4:0.5 D5:1 G5:1 | A5:1.5 G5:0.5 F#5:1 D5:1 |"
                   "E5:0.5 F#5:0.5 G5:1 E5:1 C5:1 | D5:2.5 r:0.5 A4:0.5 B4:0.5 |"
                   "G5:1 F#5:0.5 E5:0.5 B4:1 E5:1 | E5:1 D5:0.5 C5:0.5 G4:1 C5:1 |"
                   "D5:1 C5:0.5 B4:0.5 G4:0.5 A4:0.5 B4:1 | A4:1 F#4:0.5 A4:0.5 D5:2 |"
                   "E5:0.5 D5:0.5 C5:0.5 D5:0.5 E5:1 G5:1 | F#5:1 E5:0.5 F#5:0.5 A5:2 |"
                   "G5:1 D5:1 E5:1 B4:1 | C5:1 E5:1 F#5:1.5 r:0.5 |",
                   {.gain = 0.42f, .pan = 0.0f, .reverbSend = 0.25f});
    song.AddPad(Instruments::SoftPad(), 55, {.gain = 0.16f, .pan = 0.0f, .reverbSend = 0.4f});
    song.AddArpeggio(Instruments::Marimba(), "0.1.2.3. 2.1.2.1.", 67,
                     {.gain = 0.3f, .pan = -0.35f, .reverbSend = 0.3f});
    song.AddBass(Instruments::SoftBass(), "R-.RR-5- R-.R5-8-", 38,
                 {.gain = 0.6f, .pan = 0.0f, .reverbSend = 0.05f});
    const std::string snare = Repeat("....X... ....X... ", 3) + "....X... ....X.oX";
    song.AddDrum(Instruments::Kick(), 52.0, 0.25, "X.....x. X.......",
                 {.gain = 0.6f, .pan = 0.0f, .reverbSend = 0.0f});
    song.AddDrum(Instruments::Snare(), 190.0, 0.25, snare, {.gain = 0.3f, .pan = 0.05f, .reverbSend = 0.25f});
    song.AddDrum(Instruments::HiHat(), 1.0, 0.25, "x.o.x.o. x.o.x.o.",
                 {.gain = 0.16f, .pan = -0.25f, .reverbSend = 0.1f});
    return song.RenderLoop(0.6f, 0.45f);
}

// 24 bars, about 41 s: phrase A, phrase B an octave up, phrase A again with an
// ending that leads back to the start. The E major chord (harmonic minor) pulls
// every eight bars back to A minor.
AudioBuffer Music::ChallengeMode() {
    const std::string cycle = "Am:4 | F:4 | C:4 | G:4 | Am:4 | F:4 | G:4 | E:4 |";
    Song song(140.0, 4, Repeat(cycle, 3));
    const std::string phraseA =
        "A4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 B4:0.5 C5:0.5 | A4:1.5 F4:0.5 A4:0.5 C5:0.5 F5:1 |"
        "E5:1 G5:0.5 E5:0.5 C5:1 E5:1 | D5:1.5 B4:0.5 G4:1 B4:1 |"
        "A4:0.5 C5:0.5 E5:1 A5:1 G5:0.5 E5:0.5 | F5:1.5 E5:0.5 D5:0.5 C5:0.5 A4:1 |"
        "B4:1 D5:0.5 G5:0.5 F5:1 D5:1 |";
    const std::string phraseB = "E5:2 A5:2 | C6:1.5 A5:0.5 F5:2 | G5:1.5 E5:0.5 C5:1 G5:1 | D6:2 B5:1 G5:1 |"
                                "C6:1 B5:0.5 A5:0.5 E5:1 A5:1 | A5:1 G5:0.5 F5:0.5 C5:1 F5:1 |"
                                "G5:1 F5:0.5 E5:0.5 D5:1 B4:1 | G#5:2 E5:1 B4:1 |";
    song.AddMelody(Instruments::SawLead(),
                   phraseA + "E5:2 G#4:1 B4:1 |" + phraseB + phraseA + "E5:1 D5:0.5 C5:0.5 B4:1 G#4:1 |",
                   {.gain = 0.36f, .pan = 0.0f, .reverbSend = 0.2f});
    song.AddPad(Instruments::SoftPad(), 57, {.gain = 0.14f, .pan = 0.0f, .reverbSend = 0.35f});
    song.AddArpeggio(Instruments::Pluck(), "01213212 01213212", 57,
                     {.gain = 0.26f, .pan = 0.35f, .reverbSend = 0.25f});
    song.AddBass(Instruments::SynthBass(), "R-R-8-R- R-R-8-R-", 36,
                 {.gain = 0.5f, .pan = 0.0f, .reverbSend = 0.0f});
    const std::string kick = Repeat("X...X... X...X... ", 7) + "X...X... X...X.X.";
    const std::string snare = Repeat("....X... ....X... ", 7) + "....X... X.X.XXXX";
    song.AddDrum(Instruments::Kick(), 50.0, 0.25, kick, {.gain = 0.7f, .pan = 0.0f, .reverbSend = 0.0f});
    song.AddDrum(Instruments::Snare(), 200.0, 0.25, snare, {.gain = 0.3f, .pan = 0.0f, .reverbSend = 0.2f});
    song.AddDrum(Instruments::Clap(), 1.0, 0.25, "....X... ....X...",
                 {.gain = 0.25f, .pan = 0.1f, .reverbSend = 0.3f});
    song.AddDrum(Instruments::HiHat(), 1.0, 0.25, "xoxoxoxo xoxoxoxo",
                 {.gain = 0.14f, .pan = -0.3f, .reverbSend = 0.05f});
    return song.RenderLoop(0.55f, 0.5f);
}

} // namespace synth
