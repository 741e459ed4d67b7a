#pragma once

#include "AudioBuffer.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace synth {

// 16-bit PCM RIFF/WAVE at 44.1 kHz, mono or stereo: the one format of the pack.
// The decoder is strict and bounded, so that the pack check trusts nothing it reads.
class WavFile {
public:
    // The longest clip the decoder accepts; the longest music loop is about a minute.
    static constexpr std::uint32_t MAX_DATA_BYTES = 64u * 1024u * 1024u;

    static std::vector<std::uint8_t> Encode(const AudioBuffer& buffer);
    // Returns the samples, or nothing with `error` set to the reason.
    static std::optional<AudioBuffer> Decode(std::span<const std::uint8_t> bytes, std::string& error);

    // Writes through a temporary file and a rename, so that a reader never sees half a clip.
    static bool Write(const std::filesystem::path& path, const AudioBuffer& buffer, std::string& error);
    static std::optional<AudioBuffer> Read(const std::filesystem::path& path, std::string& error);
};

} // namespace synth
