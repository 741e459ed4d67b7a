#pragma once

#include "Envelope.hpp"
#include "Filter.hpp"

namespace synth {

// The settings of one instrument sound: what the oscillators make, how the
// pitch moves, how the filter shapes it and how loud it is over time. Fields
// are public so that instruments read as designated initialisers.
struct Patch {
    enum class Wave { SINE, TRIANGLE, SAW, SQUARE, NOISE };

    Wave wave = Wave::SINE;
    int unison = 1;           // oscillators per note, spread over `detuneCents`
    float detuneCents = 0.0f; // full spread of the unison oscillators
    float pulseWidth = 0.5f;  // duty cycle of the square wave
    float subLevel = 0.0f;    // a sine one octave down, for weight
    float noiseLevel = 0.0f;  // white noise added to the oscillators

    // Phase modulation by a sine at `fmRatio` times the pitch: bells and keys.
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    float fmDecay = 0.3f; // time constant of the modulation depth, seconds

    float pitchDrop = 0.0f;      // semitones above the pitch at the start, settling away (drums)
    float pitchDropTime = 0.03f; // time constant of that settling, seconds
    float bendSemitones = 0.0f;  // glide over `bendTime` seconds, then held (risers, fallers)
    float bendTime = 0.0f;
    float vibratoCents = 0.0f;
    float vibratoRate = 5.0f;

    Envelope amp;

    Filter::Mode filter = Filter::Mode::NONE;
    float cutoff = 18000.0f;       // Hz at the start of the note
    float cutoffEnd = 0.0f;        // when set, the cutoff moves there over the held note (sweeps)
    float resonance = 0.1f;        // 0 to just under 1
    float filterEnvOctaves = 0.0f; // octaves the filter envelope opens the cutoff at its peak
    Envelope filterEnv;
};

} // namespace synth
