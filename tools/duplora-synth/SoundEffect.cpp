#include "SoundEffect.hpp"

#include "Filter.hpp"
#include "Reverb.hpp"
#include "Voice.hpp"

namespace synth {

namespace {

constexpr double FADE_IN_SECONDS = 0.002;
constexpr double FADE_OUT_SECONDS = 0.02;
constexpr std::size_t LEAD_IN_FRAMES = 128;
// Below this, relative to the peak, a tail is inaudible next to the game's music.
constexpr double TAIL_FLOOR_DB = -60.0;

} // namespace

SoundEffect::SoundEffect(std::uint64_t seed) : _random(seed) {}

SoundEffect& SoundEffect::Note(const Patch& patch, double frequency, double at, double length, float gain) {
    _buffer.MixMono(Voice::Render(patch, frequency, length, 1.0f, _random), AudioBuffer::FramesOf(at), gain);
    return *this;
}

SoundEffect& SoundEffect::NoteAt(const Patch& patch, int midiNote, double at, double length, float gain) {
    return Note(patch, Voice::Frequency(midiNote), at, length, gain);
}

SoundEffect& SoundEffect::Room(float roomSize, float damping, float wet, double tailSeconds) {
    Reverb room(roomSize, damping);
    const AudioBuffer reverberation = room.Process(_buffer, tailSeconds);
    _buffer.Mix(reverberation, 0, wet);
    return *this;
}

SoundEffect& SoundEffect::LowPass(float hertz) {
    // Two Butterworth-like sections in a row; the filter needs no resonance for a plain roll-off.
    for (int pass = 0; pass < 2; ++pass) {
        Filter filter(Filter::Mode::LOWPASS, 0.3f);
        filter.SetCutoff(hertz);
        for (float& sample : _buffer.Samples()) {
            sample = filter.Process(sample);
        }
    }
    return *this;
}

AudioBuffer SoundEffect::Finish() const {
    AudioBuffer sound = _buffer;
    sound.TrimTail(TAIL_FLOOR_DB);
    sound.FadeEdges(FADE_IN_SECONDS, FADE_OUT_SECONDS);
    // The codec spreads a sharp attack a little ahead of itself: a few milliseconds of silence keep
    // that spread off the clip's first sample, which the player would hear as a click.
    AudioBuffer out(1, 0);
    out.Mix(sound, LEAD_IN_FRAMES, 1.0f);
    return out;
}

AudioBuffer SoundEffect::FinishLoop(double seconds) const {
    AudioBuffer out = _buffer;
    out.WrapLoop(AudioBuffer::FramesOf(seconds));
    return out;
}

} // namespace synth
