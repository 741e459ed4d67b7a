#pragma once

#include "host/Result.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

class VorbisStream;

// A sound the game can play: its name, length and format, and the file its samples come from, a
// RIFF/WAVE or an Ogg Vorbis file. The decoded samples are kept only when asked for: loading a clip
// reads its header, and the output decodes the file when the clip first plays (a long one as it
// plays).
class AudioClip {
public:
    // Bounds for what a clip may claim, so that a hostile header cannot ask for huge buffers.
    static constexpr int MAX_CHANNELS = 8;
    static constexpr int MAX_SAMPLE_RATE = 384000;
    // The largest clip file read; the longest music loop takes about a megabyte compressed.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64U << 20;

    AudioClip(std::string name, std::string path, int sampleRate, int channels, std::uint64_t frameCount,
              std::vector<float> samples = {});

    // Reads a RIFF/WAVE file strictly: 16-bit PCM or 32-bit float (plain or extensible format), every
    // chunk inside the file, the data a whole number of frames; the reason for anything else. With
    // `keepSamples` the interleaved samples are kept, scaled to [-1, 1].
    static Result<std::shared_ptr<AudioClip>> DecodeWav(std::span<const std::uint8_t> bytes, std::string name,
                                                        std::string path, bool keepSamples);
    // Reads an Ogg Vorbis file strictly (see VorbisDecoder): without `keepSamples` its headers and its
    // last page only, which give the length; with it every sample, so that damage anywhere refuses it.
    static Result<std::shared_ptr<AudioClip>> DecodeOgg(std::span<const std::uint8_t> bytes, std::string name,
                                                        std::string path, bool keepSamples);
    // Either format, told by the file's first bytes.
    static Result<std::shared_ptr<AudioClip>> Decode(std::span<const std::uint8_t> bytes, std::string name,
                                                     std::string path, bool keepSamples);
    // The clip in the file at `path` (at most MAX_FILE_BYTES), named after the file without extension.
    // The reason when it cannot be read or decoded. Safe on any thread.
    static Result<std::shared_ptr<AudioClip>> ReadFile(const std::string& path, bool keepSamples);
    // This clip with its samples, decoded in full from its file; the reason when the file cannot be
    // read, is damaged anywhere or no longer holds this clip. Safe on any thread.
    Result<std::shared_ptr<const AudioClip>> WithSamples() const;
    // This clip's file opened to be decoded as it plays, for an Ogg Vorbis clip too long to hold
    // decoded. The reason when WithSamples would fail for what the file's pages and headers tell; null
    // for a RIFF/WAVE file, which holds its samples as they are. Safe on any thread.
    Result<std::unique_ptr<VorbisStream>> OpenStream() const;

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
    // The file's bytes (at most MAX_FILE_BYTES), or the reason they cannot be read.
    static Result<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
    // Whether a file read again still holds this clip; the reason when not.
    Result<void> Holds(int sampleRate, int channels, std::uint64_t frameCount) const;

    std::string _name;
    std::string _path;
    int _sampleRate;
    int _channels;
    std::uint64_t _frameCount;
    std::vector<float> _samples;
};

} // namespace host
