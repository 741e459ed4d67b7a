/*
 * Turns a chord symbol into MIDI notes. Parsing takes the root first, then an optional bass after
 * a slash, and looks up what is left in a fixed table of intervals. The chord keeps pitch classes
 * only; BassNote and Voicing choose the octave from the lowest note they are given.
 */
#include "Chord.hpp"

#include "Notation.hpp"

#include <array>
#include <string_view>

namespace synth {

namespace {

struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
};

const std::array<Quality, 10>& Qualities() {
    static const std::array<Quality, 10> QUALITIES{{
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"dim", {0, 3, 6}},
    }};
    return QUALITIES;
}

// The second modulo is needed because C++ remainders can be negative: class 0 above 53 gives -5,
// then 7, and so note 60. The result lies within 11 semitones of `lowest`.
int AtOrAbove(int pitchClass, int lowest) {
    const int offset = ((pitchClass - lowest) % 12 + 12) % 12;
    return lowest + offset;
}

} // namespace

Chord Chord::FromSymbol(std::string_view symbol) {
    Chord chord;
    std::size_t used = 0;
    chord._root = Notation::PitchClass(symbol, used);
    chord._bass = chord._root;
    std::string_view rest = symbol.substr(used);
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        std::size_t bassUsed = 0;
        const std::string_view bass = rest.substr(slash + 1);
        chord._bass = Notation::PitchClass(bass, bassUsed);
        if (bassUsed != bass.size()) {
            Notation::Reject("bad bass note in chord", symbol);
        }
        rest = rest.substr(0, slash);
    }
    // The whole remainder must match, so "m" cannot catch "maj7" and the table order does not
    // matter. The empty suffix is the plain major triad.
    for (const Quality& quality : Qualities()) {
        if (quality.suffix == rest) {
            chord._intervals = quality.intervals;
            return chord;
        }
    }
    Notation::Reject("unknown chord", symbol);
}

int Chord::BassNote(int lowest) const {
    return AtOrAbove(_bass, lowest);
}

// Only the root is held to the octave at `lowest`; an added ninth can reach 11 + 14 = 25 semitones
// above it. A slash bass is left to BassNote.
std::vector<int> Chord::Voicing(int lowest) const {
    const int root = AtOrAbove(_root, lowest);
    std::vector<int> notes;
    for (int interval : _intervals) {
        notes.push_back(root + interval);
    }
    return notes;
}

} // namespace synth
