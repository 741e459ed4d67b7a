#pragma once

#include <string_view>
#include <vector>

namespace synth {

// A chord written as a lead-sheet symbol: root, quality and an optional bass
// after a slash ("C", "Am", "Dm7", "Fmaj7", "Csus4", "Cadd9", "G7", "C/E").
class Chord {
public:
    static Chord FromSymbol(std::string_view symbol);

    // The bass note in the octave starting at `lowest` (MIDI).
    int BassNote(int lowest) const;
    // The chord tones in close position, the root at or above `lowest`.
    std::vector<int> Voicing(int lowest) const;

private:
    int _root = 0;
    int _bass = 0;
    std::vector<int> _intervals;
};

} // namespace synth
