#pragma once

#include "AudioBuffer.hpp"
#include "Random.hpp"

#include <cstdint>

namespace synth {

struct Patch;

// One mono effect being put together: notes placed in time, an optional room,
// then finished as a one-shot (faded at both ends) or as a seamless loop.
class SoundEffect {
public:
    explicit SoundEffect(std::uint64_t seed);

    // A note of `length` seconds starting at `at` seconds.
    SoundEffect& Note(const Patch& patch, double frequency, double at, double length, float gain = 1.0f);
    SoundEffect& NoteAt(const Patch& patch, int midiNote, double at, double length, float gain = 1.0f);
    // Adds a room to everything placed so far: `wet` is its level against the dry sound.
    SoundEffect& Room(float roomSize, float damping, float wet, double tailSeconds);
    // Takes off what lies above `hertz` from everything placed so far, 24 dB an octave.
    SoundEffect& LowPass(float hertz);

    // Trimmed of its inaudible tail, faded in over a few samples and out over the last 20 ms, so it starts
    // and ends on silence, after 3 ms of silence.
    AudioBuffer Finish() const;
    // Exactly `seconds` long, the overhang folded onto the start.
    AudioBuffer FinishLoop(double seconds) const;

private:
    AudioBuffer _buffer{1, 0};
    Random _random;
};

} // namespace synth
