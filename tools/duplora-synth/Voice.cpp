#include "Voice.hpp"

#include "AudioBuffer.hpp"
#include "Random.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Envelopes, pitch curves and the filter cutoff are worked out at this interval (about 0.36 ms).
constexpr std::size_t CONTROL_INTERVAL = 16;
// The last moments of a release tail are ramped to zero where the note is cut.
constexpr double END_RAMP_SECONDS = 0.003;

// Band-limited step correction: removes most of the aliasing of the saw and square edges.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

// Phases only ever move forward by less than a cycle per sample.
double Advance(double phase, double step) {
    phase += step;
    return phase >= 1.0 ? phase - 1.0 : phase;
}

// A sine of a phase in cycles, from a table: the oscillators call it for every
// sample, and the library sine would cost most of the rendering time. Linear
// interpolation over 4096 points is accurate to about 1e-7.
double Sine(double phase) {
    constexpr std::size_t SIZE = 4096;
    static const std::array<double, SIZE + 1> TABLE = [] {
        std::array<double, SIZE + 1> table{};
        for (std::size_t i = 0; i <= SIZE; ++i) {
            table[i] = std::sin(TWO_PI * static_cast<double>(i) / SIZE);
        }
        return table;
    }();
    const double position = Wrap(phase) * SIZE;
    // Rounding can carry a phase just below a whole cycle onto the table's end.
    const std::size_t index = std::min(static_cast<std::size_t>(position), SIZE - 1);
    const double fraction = position - static_cast<double>(index);
    return TABLE[index] + (TABLE[index + 1] - TABLE[index]) * fraction;
}

double Oscillate(Patch::Wave wave, double phase, double step, double pulseWidth, double modulation) {
    switch (wave) {
    case Patch::Wave::SINE:
        return Sine(phase + modulation / TWO_PI);
    case Patch::Wave::TRIANGLE:
        return 4.0 * std::abs(Wrap(phase + modulation / TWO_PI) - 0.5) - 1.0;
    case Patch::Wave::SAW:
        return 2.0 * phase - 1.0 - PolyBlep(phase, step);
    case Patch::Wave::SQUARE:
        // A pulse narrower than half sits off the centre line by 2 * width - 1: take it out.
        return (phase < pulseWidth ? 1.0 : -1.0) + PolyBlep(phase, step) -
               PolyBlep(Wrap(phase + 1.0 - pulseWidth), step) - (2.0 * pulseWidth - 1.0);
    case Patch::Wave::NOISE:
        break;
    }
    return 0.0;
}

double SweptCutoff(const Patch& patch, double time, double noteLength) {
    if (patch.cutoffEnd <= 0.0f || noteLength <= 0.0) {
        return patch.cutoff;
    }
    const double progress = std::min(time / noteLength, 1.0);
    return patch.cutoff * std::pow(patch.cutoffEnd / patch.cutoff, progress);
}

// What moves slowly in a note, worked out at the control rate and interpolated
// in between: envelopes and pitch curves need no finer steps, and working
// them out per sample would cost most of the rendering time.
struct Controls {
    double pitch = 0.0;
    double fmDepth = 0.0;
    double amp = 0.0;
    double cutoff = 0.0;
};

Controls ControlsAt(const Patch& patch, double frequency, double time, double noteLength) {
    Controls controls;
    double semitones = patch.pitchDrop * std::exp(-time / patch.pitchDropTime);
    if (patch.bendSemitones != 0.0f) {
        semitones +=
            patch.bendSemitones * (patch.bendTime > 0.0f ? std::min(time / patch.bendTime, 1.0) : 1.0);
    }
    semitones += patch.vibratoCents / 100.0 * std::sin(TWO_PI * patch.vibratoRate * time);
    controls.pitch = frequency * std::exp2(semitones / 12.0);
    controls.fmDepth = patch.fmIndex * std::exp(-time / patch.fmDecay);
    controls.amp = patch.amp.Level(time, noteLength);
    const double opening = patch.filterEnvOctaves * patch.filterEnv.Level(time, noteLength);
    controls.cutoff = SweptCutoff(patch, time, noteLength) * std::exp2(opening);
    return controls;
}

} // namespace

double Voice::Frequency(int midiNote) {
    return 440.0 * std::exp2((midiNote - 69) / 12.0);
}

std::vector<float> Voice::Render(const Patch& patch, double frequency, double noteLength, float velocity,
                                 Random& random) {
    assert(patch.unison >= 1 && "a note needs an oscillator");
    assert(frequency > 0.0 && noteLength >= 0.0 && "a note has a pitch and a length");
    const std::size_t frames = AudioBuffer::FramesOf(noteLength + patch.amp.Tail());
    std::vector<float> out(frames, 0.0f);

    std::vector<double> phases(patch.unison);
    std::vector<double> detune(patch.unison, 1.0);
    for (int u = 0; u < patch.unison; ++u) {
        // Free-running unison oscillators start at scattered phases, as analogue ones do.
        phases[u] = patch.unison > 1 ? (random.Bipolar() + 1.0) * 0.5 : 0.0;
        if (patch.unison > 1) {
            const double cents = patch.detuneCents * (static_cast<double>(u) / (patch.unison - 1) - 0.5);
            detune[u] = std::exp2(cents / 1200.0);
        }
    }
    const double unisonGain = 1.0 / std::sqrt(static_cast<double>(patch.unison));
    double subPhase = 0.0;
    double modPhase = 0.0;
    const bool oscillates = patch.wave != Patch::Wave::NOISE;
    Filter filter(patch.filter, patch.resonance);
    constexpr double CONTROL_SECONDS = static_cast<double>(CONTROL_INTERVAL) / AudioBuffer::SAMPLE_RATE;
    Controls now = ControlsAt(patch, frequency, 0.0, noteLength);
    Controls next = ControlsAt(patch, frequency, CONTROL_SECONDS, noteLength);

    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t sub = i % CONTROL_INTERVAL;
        if (sub == 0) {
            if (i > 0) {
                now = next;
                next = ControlsAt(patch, frequency,
                                  static_cast<double>(i) / AudioBuffer::SAMPLE_RATE + CONTROL_SECONDS,
                                  noteLength);
            }
            if (patch.filter != Filter::Mode::NONE) {
                filter.SetCutoff(static_cast<float>(now.cutoff));
            }
        }
        const double blend = static_cast<double>(sub) / CONTROL_INTERVAL;
        const double pitch = now.pitch + (next.pitch - now.pitch) * blend;
        const double amp = now.amp + (next.amp - now.amp) * blend;
        double modulation = 0.0;
        if (patch.fmIndex > 0.0f) {
            modulation = (now.fmDepth + (next.fmDepth - now.fmDepth) * blend) * Sine(modPhase);
            modPhase = Advance(modPhase, pitch * patch.fmRatio / AudioBuffer::SAMPLE_RATE);
        }
        double sample = 0.0;
        if (oscillates) {
            for (int u = 0; u < patch.unison; ++u) {
                const double step = pitch * detune[u] / AudioBuffer::SAMPLE_RATE;
                sample += Oscillate(patch.wave, phases[u], step, patch.pulseWidth, modulation);
                phases[u] = Advance(phases[u], step);
            }
            sample *= unisonGain;
        }
        if (patch.subLevel > 0.0f) {
            sample += patch.subLevel * Sine(subPhase);
            subPhase = Advance(subPhase, pitch * 0.5 / AudioBuffer::SAMPLE_RATE);
        }
        if (patch.noiseLevel > 0.0f || !oscillates) {
            sample += (oscillates ? patch.noiseLevel : 1.0f) * random.Bipolar();
        }
        out[i] = filter.Process(static_cast<float>(sample)) * static_cast<float>(amp) * velocity;
    }

    const std::size_t ramp = std::min(AudioBuffer::FramesOf(END_RAMP_SECONDS), frames);
    for (std::size_t r = 0; r < ramp; ++r) {
        out[frames - 1 - r] *= static_cast<float>(r) / static_cast<float>(ramp);
    }
    return out;
}

} // namespace synth
