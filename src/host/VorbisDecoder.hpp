#pragma once

#include "host/Result.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace host {

// Reads Ogg Vorbis clips through libvorbisfile, a maintained decoder fuzzed upstream, from bytes in
// memory. In front of it stand the game's own limits, so that a hostile file costs no more than a
// real one: the file is one logical stream of sound pages (checksums right, no chained or interleaved
// streams, nothing between the pages or after the last, which closes the stream); a channel count and
// sample rate an audio clip takes; and a length, read from the last page before any sample is
// decoded, of at most MAX_SAMPLES. Decoding is strict: a hole in the data, a stream that gives more or fewer
// samples than its last page says, or a change of stream halfway is a refusal, never a clip with a gap.
//
// Stateless; safe to use from any thread.
class VorbisDecoder {
public:
    // Samples over all channels: three minutes of stereo at 44.1 kHz, where the longest music loop
    // is under one.
    static constexpr std::uint64_t MAX_SAMPLES = 16U << 20;

    struct Stream {
        int sampleRate = 0;
        int channels = 0;
        std::uint64_t frames = 0;
    };

    // The stream's format and length, from its headers and its last page; the reason for anything but
    // one Ogg Vorbis stream within the limits.
    static Result<Stream> ReadHeader(std::span<const std::uint8_t> bytes);
    // Decodes every sample into `samples`, interleaved and in [-1, 1] as the codec gives them; the
    // reason when ReadHeader refuses the stream or any of it is damaged.
    static Result<Stream> Decode(std::span<const std::uint8_t> bytes, std::vector<float>& samples);
};

} // namespace host
