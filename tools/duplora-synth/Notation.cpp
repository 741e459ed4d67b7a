/*
 * Reads the tables that music is written in, and the note names inside them. One tokeniser walks a
 * table while counting beats and hands each sounding token to a callback: parsing collects those
 * tokens as events, while measuring ignores them and keeps the final beat count, so both apply the
 * same checks. Names become MIDI numbers in a separate step. A malformed table or name ends the
 * process, so callers get no error value to handle.
 */
#include "Notation.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace synth {

namespace {

template <typename Visit> double Walk(std::string_view table, int beatsPerBar, Visit&& visit) {
    assert(beatsPerBar > 0 && "a bar has beats");
    double beat = 0.0;
    std::size_t at = 0;
    while (at < table.size()) {
        if (table[at] == ' ' || table[at] == '\n' || table[at] == '\t') {
            ++at;
            continue;
        }
        if (table[at] == '|') {
            ++at;
            // The running total must be a whole number of bars here. In 4/4, beat 8 gives 2 and
            // passes, while beat 5.5 gives 1.375 and stops the program; the tolerance absorbs
            // rounding in summed fractions.
            const double bars = beat / beatsPerBar;
            if (std::abs(bars - std::round(bars)) > 1e-9) {
                Notation::Reject("bar line inside a bar", table.substr(0, at));
            }
            continue;
        }
        std::size_t end = at;
        while (end < table.size() && table[end] != ' ' && table[end] != '\n' && table[end] != '\t' &&
               table[end] != '|') {
            ++end;
        }
        const std::string_view token = table.substr(at, end - at);
        at = end;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            Notation::Reject("expected symbol:beats", token);
        }
        double beats = 0.0;
        const std::string_view length = token.substr(colon + 1);
        const auto [rest, code] = std::from_chars(length.data(), length.data() + length.size(), beats);
        // The number must fill the rest of the token, so "C4:1x" is refused as well as "C4:" and
        // "C4:0".
        if (code != std::errc() || rest != length.data() + length.size() || beats <= 0.0) {
            Notation::Reject("bad length", token);
        }
        const std::string_view symbol = token.substr(0, colon);
        if (symbol != "r") {
            visit(symbol, beat, beats);
        }
        // Rests skip the callback but still move time on, so the next note starts after them.
        beat += beats;
    }
    return beat;
}

} // namespace

std::vector<Notation::Event> Notation::Parse(std::string_view table, int beatsPerBar) {
    std::vector<Event> events;
    Walk(table, beatsPerBar, [&events](std::string_view symbol, double start, double beats) {
        events.push_back(Event{std::string(symbol), start, beats});
    });
    return events;
}

double Notation::Length(std::string_view table, int beatsPerBar) {
    return Walk(table, beatsPerBar, [](std::string_view, double, double) {});
}

int Notation::PitchClass(std::string_view name, std::size_t& used) {
    static constexpr std::array<int, 7> LETTERS{9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        Reject("expected a note letter", name);
    }
    int pitchClass = LETTERS[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pitchClass += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 wraps a flat below C: "Cb" is 0 - 1 = -1, which becomes 11, and "B#" goes from 12
    // to 0.
    return (pitchClass + 12) % 12;
}

int Notation::MidiNote(std::string_view name) {
    std::size_t used = 0;
    const int pitchClass = PitchClass(name, used);
    int octave = 0;
    const auto [rest, code] = std::from_chars(name.data() + used, name.data() + name.size(), octave);
    if (code != std::errc() || rest != name.data() + name.size() || octave < 0 || octave > 8) {
        Reject("bad octave", name);
    }
    // "F#3" is 12 * 4 + 6 = 54.
    return 12 * (octave + 1) + pitchClass;
}

void Notation::Reject(std::string_view what, std::string_view token) {
    std::fprintf(stderr, "duplora-synth: %.*s: \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(token.size()), token.data());
    std::abort();
}

} // namespace synth
