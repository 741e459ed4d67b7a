#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

// A sound the game can play: its name, length and format, and the file the mixer streams it from.
// The decoded samples are kept only when asked for (tests and tools); playback reads the file.
class AudioClip {
public:
    // Bounds for what a clip may claim, so that a hostile header cannot ask for huge buffers.
    static constexpr int MAX_CHANNELS = 8;
    static constexpr int MAX_SAMPLE_RATE = 384000;

    AudioClip(std::string name, std::string path, int sampleRate, int channels, std::uint64_t frameCount,
              std::vector<float> samples = {});

    // Reads a RIFF/WAVE file strictly: 16-bit PCM or 32-bit float (plain or extensible format), every
    // chunk inside the file, the data a whole number of frames. Null, with the reason in `error`,
    // for anything else. With `keepSamples` the interleaved samples are kept, scaled to [-1, 1].
    static std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, std::string name,
                                                std::string path, bool keepSamples, std::string& error);

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::uint64_t FrameCount() const { return _frameCount; }
    // In seconds.
    float Length() const;
    // Interleaved, empty unless kept when decoding.
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    std::string _path;
    int _sampleRate;
    int _channels;
    std::uint64_t _frameCount;
    std::vector<float> _samples;
};

} // namespace host
