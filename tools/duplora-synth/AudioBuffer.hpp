#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace synth {

// Interleaved float samples at the pack's one sample rate. Every clip is
// assembled, looped, faded and normalised in this form before it is encoded.
class AudioBuffer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    AudioBuffer() = default;
    AudioBuffer(int channels, std::size_t frames);

    static std::size_t FramesOf(double seconds);

    int Channels() const { return _channels; }
    std::size_t Frames() const { return _channels == 0 ? 0 : _samples.size() / _channels; }
    double Seconds() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }
    float At(std::size_t frame, int channel) const { return _samples[frame * _channels + channel]; }
    float& At(std::size_t frame, int channel) { return _samples[frame * _channels + channel]; }
    std::span<const float> Samples() const { return _samples; }
    std::span<float> Samples() { return _samples; }

    // Adds a mono signal from `atFrame` on, growing the buffer as needed. On a
    // stereo buffer the signal is placed with an equal-power pan (-1 left, 1 right).
    void MixMono(std::span<const float> signal, std::size_t atFrame, float gain, float pan = 0.0f);
    // Adds another buffer of the same channel count from `atFrame` on.
    void Mix(const AudioBuffer& other, std::size_t atFrame, float gain);

    // Makes the buffer exactly `loopFrames` long and folds everything that rings
    // past the end back onto the start, as a repeating playback would hear it.
    void WrapLoop(std::size_t loopFrames);
    // Short linear ramps at both ends so that a one-shot clip starts and stops on silence.
    void FadeEdges(double fadeInSeconds, double fadeOutSeconds);
    // Cuts the end where every sample stays more than `floorDb` below the peak:
    // release tails are rendered generously and most of them is inaudible.
    void TrimTail(double floorDb);
    // Scales the buffer so that its peak sits at `peakDb` dBFS; a silent buffer stays silent.
    void Normalise(double peakDb);

    float Peak() const;
    double Rms() const;

private:
    void EnsureFrames(std::size_t frames);

    int _channels = 0;
    std::vector<float> _samples;
};

} // namespace synth
