#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace synth {

// The note tables the music is written in. A table is a run of tokens
// "symbol:beats" separated by blanks, with "r" for a rest and "|" for a bar
// line, e.g. "E5:1.5 D5:0.5 C5:2 | r:1 G4:3 |". Bar lines are checked, so a
// bar that does not add up is caught where it was written.
class Notation {
public:
    struct Event {
        std::string symbol;
        double startBeat;
        double beats;
    };

    // The events of a table, rests left out. A malformed table is a mistake in
    // the composition and stops the program.
    static std::vector<Event> Parse(std::string_view table, int beatsPerBar);
    // Beats a table spans, rests included.
    static double Length(std::string_view table, int beatsPerBar);
    // "C4" = 60; sharps "#" and flats "b" after the letter, e.g. "F#3", "Bb2".
    static int MidiNote(std::string_view name);
    // Pitch class 0 (C) to 11 of a letter with an optional accidental; `used` is set
    // to the characters read.
    static int PitchClass(std::string_view name, std::size_t& used);
    // Stops the program over a mistake in a table, naming the token in every build type.
    [[noreturn]] static void Reject(std::string_view what, std::string_view token);
};

} // namespace synth
