#pragma once

#include "AudioBuffer.hpp"
#include "Patch.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// A piece of loop music: a tempo, a chord table (see Notation) and tracks laid
// over it. Melodies are note tables; pads, arpeggios, bass lines and drums are
// step patterns of sixteenth notes that repeat over the whole piece and take
// their pitches from the chord of the moment:
// - bass: 'R' the chord's bass note, '5' a fifth above it, '8' an octave above;
// - arpeggio: '0' to '9', the chord tones from the bottom up (past the last
//   tone the pattern climbs into the next octave);
// - both: '-' holds the previous note, '.' is silence;
// - drums: 'X' accent, 'x' normal, 'o' ghost, '.' silence.
// Blanks and '|' in patterns are only for the eye.
class Song {
public:
    struct Mix {
        float gain = 1.0f;
        float pan = 0.0f;        // -1 left to 1 right
        float reverbSend = 0.2f; // share of the track sent to the room
    };

    Song(double bpm, int beatsPerBar, std::string_view chords);

    void AddMelody(const Patch& patch, std::string_view notes, Mix mix);
    // Holds every chord for its whole length, voiced from `lowest` up.
    void AddPad(const Patch& patch, int lowest, Mix mix);
    void AddArpeggio(const Patch& patch, std::string_view pattern, int lowest, Mix mix);
    void AddBass(const Patch& patch, std::string_view pattern, int lowest, Mix mix);
    // Every hit is `hitBeats` long at the given pitch.
    void AddDrum(const Patch& patch, double frequency, double hitBeats, std::string_view pattern, Mix mix);

    double LoopSeconds() const;
    // Stereo, exactly one loop long; what rings past the end (notes and room)
    // is folded onto the start, so the loop point is seamless.
    AudioBuffer RenderLoop(float roomSize, float damping) const;

private:
    struct Note {
        double startBeat;
        double beats;
        double frequency;
        float velocity;
    };
    struct Track {
        Patch patch;
        Mix mix;
        std::vector<Note> notes;
    };
    struct ChordSpan {
        std::string symbol;
        double startBeat;
        double beats;
    };
    struct Step {
        char symbol;
        double startBeat;
        double beats;
        const ChordSpan* chord;
    };

    // The pattern repeated over the whole piece, '-' folded into the step before.
    std::vector<Step> Steps(std::string_view pattern) const;
    void AddTrack(const Patch& patch, Mix mix, std::vector<Note> notes);

    double _bpm;
    int _beatsPerBar;
    double _lengthBeats;
    std::vector<ChordSpan> _chords;
    std::vector<Track> _tracks;
};

} // namespace synth
