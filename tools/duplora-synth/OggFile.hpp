#pragma once

#include "AudioBuffer.hpp"

#include "host/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace synth {

// Ogg Vorbis at 44.1 kHz, mono or stereo: the one format of the pack. Clips are encoded with
// libvorbisenc at a variable bit rate, and read back with the game's own decoder, so that what the
// pack check measures is what the game plays.
class OggFile {
public:
    // libvorbisenc's quality scale (-0.1 to 1): 0.4 is about 128 kbit/s for stereo music, where
    // the synthesised sounds keep their clean tones; the whole pack takes a few megabytes.
    static constexpr float QUALITY = 0.4f;

    // The same samples always give the same bytes: the stream's serial number is fixed.
    static std::vector<std::uint8_t> Encode(const AudioBuffer& buffer, float quality = QUALITY);
    // The samples, or why there are none.
    static host::Result<AudioBuffer> Decode(std::span<const std::uint8_t> bytes);
    static host::Result<AudioBuffer> Read(const std::filesystem::path& path);
};

} // namespace synth
