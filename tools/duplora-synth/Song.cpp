/*
 * Builds a looped piece from a chord table and renders it to stereo. The chord table comes first,
 * because it fixes the length and harmony that the added parts follow. Each part turns its table
 * or pattern into timed notes with frequencies and becomes one track. Rendering then plays the
 * tracks into a dry mix and a reverb feed, adds the room's output and folds what rings past the
 * end back onto the start.
 */
#include "Song.hpp"

#include "Chord.hpp"
#include "Notation.hpp"
#include "Random.hpp"
#include "Reverb.hpp"
#include "Voice.hpp"

#include <cassert>
#include <cmath>

namespace synth {

namespace {

constexpr double STEP_BEATS = 0.25;
// Long enough for the room and every release to die away before it is folded back.
constexpr double REVERB_TAIL_SECONDS = 4.0;

// Notes on the beat lead; notes between the beats sit back a little.
float Accent(double beat) {
    return std::abs(beat - std::round(beat)) < 1e-9 ? 1.0f : 0.82f;
}

} // namespace

// Rests in the chord table produce no span but count towards the length; the pattern methods keep
// the previous chord through them.
Song::Song(double bpm, int beatsPerBar, std::string_view chords) : _bpm(bpm), _beatsPerBar(beatsPerBar) {
    assert(bpm > 0.0 && "a song has a tempo");
    for (const Notation::Event& event : Notation::Parse(chords, beatsPerBar)) {
        _chords.push_back(ChordSpan{event.symbol, event.startBeat, event.beats});
    }
    _lengthBeats = Notation::Length(chords, beatsPerBar);
    assert(!_chords.empty() && "a song has chords");
}

double Song::LoopSeconds() const {
    return _lengthBeats * 60.0 / _bpm;
}

void Song::AddTrack(const Patch& patch, Mix mix, std::vector<Note> notes) {
    _tracks.push_back(Track{patch, mix, std::move(notes)});
}

void Song::AddMelody(const Patch& patch, std::string_view notes, Mix mix) {
    // Rests count here, so a melody that falls silent early must be padded with them: 60 beats in
    // a 64-beat song are refused.
    if (std::abs(Notation::Length(notes, _beatsPerBar) - _lengthBeats) > 1e-9) {
        Notation::Reject("a melody spans the whole song", notes.substr(0, 40));
    }
    std::vector<Note> parsed;
    for (const Notation::Event& event : Notation::Parse(notes, _beatsPerBar)) {
        parsed.push_back(Note{event.startBeat, event.beats,
                              Voice::Frequency(Notation::MidiNote(event.symbol)), Accent(event.startBeat)});
    }
    AddTrack(patch, mix, std::move(parsed));
}

void Song::AddPad(const Patch& patch, int lowest, Mix mix) {
    std::vector<Note> notes;
    for (const ChordSpan& span : _chords) {
        for (int note : Chord::FromSymbol(span.symbol).Voicing(lowest)) {
            notes.push_back(Note{span.startBeat, span.beats, Voice::Frequency(note), 1.0f});
        }
    }
    AddTrack(patch, mix, std::move(notes));
}

// Lays the pattern over the song in quarter-beat steps, starting again when its cells run out: 16
// cells cover 4 beats, so a 64-beat song repeats them 16 times. Spaces and bar lines take no time.
// The steps point into _chords, which must not change while they are in use.
std::vector<Song::Step> Song::Steps(std::string_view pattern) const {
    std::string cells;
    for (char c : pattern) {
        if (c != ' ' && c != '|') {
            cells.push_back(c);
        }
    }
    assert(!cells.empty() && "a pattern has steps");
    std::vector<Step> steps;
    const auto count = static_cast<std::size_t>(std::llround(_lengthBeats / STEP_BEATS));
    std::size_t chordIndex = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double beat = static_cast<double>(i) * STEP_BEATS;
        // Step times and chord starts both rise, so one index moving forward finds the chord; the
        // tolerance lets a chord that starts on this step count at once.
        while (chordIndex + 1 < _chords.size() && _chords[chordIndex + 1].startBeat <= beat + 1e-9) {
            ++chordIndex;
        }
        const char symbol = cells[i % cells.size()];
        if (symbol == '-') {
            // A hold never carries across a chord change: the new chord restarts the note.
            if (!steps.empty() && steps.back().chord == &_chords[chordIndex] &&
                std::abs(steps.back().startBeat + steps.back().beats - beat) < 1e-9) {
                // Within one chord, "0--." gives a single step of 0.75 beats. A hold right after a
                // '.' finds that the last step ended earlier and adds nothing.
                steps.back().beats += STEP_BEATS;
            }
            continue;
        }
        if (symbol != '.') {
            steps.push_back(Step{symbol, beat, STEP_BEATS, &_chords[chordIndex]});
        }
    }
    return steps;
}

void Song::AddArpeggio(const Patch& patch, std::string_view pattern, int lowest, Mix mix) {
    std::vector<Note> notes;
    for (const Step& step : Steps(pattern)) {
        if (step.symbol < '0' || step.symbol > '9') {
            Notation::Reject("arpeggio steps are chord-tone numbers, - or .", pattern);
        }
        const std::vector<int> voicing = Chord::FromSymbol(step.chord->symbol).Voicing(lowest);
        const auto index = static_cast<std::size_t>(step.symbol - '0');
        // Numbers past the top of the voicing go up by octaves: with three notes, step 4 is index
        // 1 plus 12 semitones.
        const int note = voicing[index % voicing.size()] + 12 * static_cast<int>(index / voicing.size());
        notes.push_back(Note{step.startBeat, step.beats, Voice::Frequency(note), Accent(step.startBeat)});
    }
    AddTrack(patch, mix, std::move(notes));
}

void Song::AddBass(const Patch& patch, std::string_view pattern, int lowest, Mix mix) {
    std::vector<Note> notes;
    for (const Step& step : Steps(pattern)) {
        const int bass = Chord::FromSymbol(step.chord->symbol).BassNote(lowest);
        int note = bass;
        switch (step.symbol) {
        case 'R':
            break;
        case '5':
            note = bass + 7;
            break;
        case '8':
            note = bass + 12;
            break;
        default:
            Notation::Reject("bass steps are R, 5, 8, - or .", pattern);
        }
        notes.push_back(Note{step.startBeat, step.beats, Voice::Frequency(note), Accent(step.startBeat)});
    }
    AddTrack(patch, mix, std::move(notes));
}

void Song::AddDrum(const Patch& patch, double frequency, double hitBeats, std::string_view pattern, Mix mix) {
    std::vector<Note> notes;
    for (const Step& step : Steps(pattern)) {
        float velocity = 0.0f;
        switch (step.symbol) {
        case 'X':
            velocity = 1.0f;
            break;
        case 'x':
            velocity = 0.7f;
            break;
        case 'o':
            velocity = 0.45f;
            break;
        default:
            Notation::Reject("drum steps are X, x, o or .", pattern);
        }
        // The length is hitBeats rather than the step's own, so a hit can ring past its cell and a
        // '-' after it changes nothing.
        notes.push_back(Note{step.startBeat, hitBeats, frequency, velocity});
    }
    AddTrack(patch, mix, std::move(notes));
}

AudioBuffer Song::RenderLoop(float roomSize, float damping) const {
    const double beatSeconds = 60.0 / _bpm;
    const std::size_t loopFrames = AudioBuffer::FramesOf(LoopSeconds());
    AudioBuffer dry(2, loopFrames);
    AudioBuffer send(2, loopFrames);
    // Seeds count up from 1 in track order on each call, so rendering the same song twice draws
    // the same noise.
    std::uint64_t seed = 1;
    for (const Track& track : _tracks) {
        // Each track draws its own noise, so adding a track leaves the others as they were.
        Random random(seed++);
        for (const Note& note : track.notes) {
            const std::vector<float> signal =
                Voice::Render(track.patch, note.frequency, note.beats * beatSeconds, note.velocity, random);
            // Worked out from the song's start for each note rather than added up, so frame
            // rounding does not accumulate.
            const std::size_t at = AudioBuffer::FramesOf(note.startBeat * beatSeconds);
            dry.MixMono(signal, at, track.mix.gain, track.mix.pan);
            send.MixMono(signal, at, track.mix.gain * track.mix.reverbSend, track.mix.pan);
        }
    }
    Reverb room(roomSize, damping);
    // The room returns the wet signal alone, so it is laid over the dry one at full level. Folding
    // comes after this so that the room's tail wraps too.
    dry.Mix(room.Process(send, REVERB_TAIL_SECONDS), 0, 1.0f);
    dry.WrapLoop(loopFrames);
    return dry;
}

} // namespace synth
