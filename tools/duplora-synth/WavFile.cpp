/*
 * Turns an audio buffer into the bytes of a WAV file and back, and moves those bytes to and from
 * disk. Encode lays down a fixed header and then the samples; Decode walks the chunks in the order
 * they lie and builds the buffer at the first data chunk. Write starts with Encode and Read ends
 * in Decode, so the format rules live in those two. Rejected input and file errors come back as a
 * reason in the caller's error string, with false or an empty optional as the result.
 */
#include "WavFile.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace synth {

namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;
// The RIFF header takes 12 bytes, the format chunk 8 + 16 and the data chunk's own header 8.
constexpr std::size_t HEADER_BYTES = 44;

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
}

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

std::uint16_t GetU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened to unsigned before its shift; as a promoted int, a top byte of 128 or
    // more would reach the sign bit.
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

std::int16_t Quantise(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    // Full scale is 32767 on both sides, so -32768 is never produced; 0.5 gives 16383.5, which
    // rounds away from zero to 16384.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

} // namespace

std::vector<std::uint8_t> WavFile::Encode(const AudioBuffer& buffer) {
    const auto channels = static_cast<std::uint16_t>(buffer.Channels());
    const auto blockAlign = static_cast<std::uint16_t>(channels * BITS_PER_SAMPLE / 8);
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Samples().size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> out;
    out.reserve(HEADER_BYTES + dataBytes);
    PutTag(out, "RIFF");
    // The stored size leaves out the RIFF tag and the size field itself: 100 mono frames are 200
    // data bytes, so 236 is stored for a file of 244.
    PutU32(out, static_cast<std::uint32_t>(HEADER_BYTES - 8) + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, FORMAT_PCM);
    PutU16(out, channels);
    PutU32(out, AudioBuffer::SAMPLE_RATE);
    PutU32(out, AudioBuffer::SAMPLE_RATE * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, BITS_PER_SAMPLE);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float sample : buffer.Samples()) {
        PutU16(out, static_cast<std::uint16_t>(Quantise(sample)));
    }
    return out;
}

std::optional<AudioBuffer> WavFile::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    // The sum is taken in 64 bits, so a stored size near the 32-bit limit cannot wrap round to a
    // small one.
    if (static_cast<std::uint64_t>(GetU32(bytes, 4)) + 8 != bytes.size()) {
        error = "RIFF size does not match the file size";
        return std::nullopt;
    }
    int channels = 0;
    std::size_t at = 12;
    // Each pass needs a whole 8-byte chunk header. Chunks with other tags are stepped over, as are
    // the extra bytes of a format chunk longer than 16.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t chunkBytes = GetU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap.
        if (chunkBytes > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (HasTag(bytes, at, "fmt ")) {
            if (chunkBytes < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            const std::uint16_t format = GetU16(bytes, body);
            channels = GetU16(bytes, body + 2);
            const std::uint32_t rate = GetU32(bytes, body + 4);
            const std::uint32_t byteRate = GetU32(bytes, body + 8);
            const std::uint16_t blockAlign = GetU16(bytes, body + 12);
            const std::uint16_t bits = GetU16(bytes, body + 14);
            if (format != FORMAT_PCM || bits != BITS_PER_SAMPLE || rate != AudioBuffer::SAMPLE_RATE ||
                (channels != 1 && channels != 2) || blockAlign != channels * 2 ||
                byteRate != rate * blockAlign) {
                error = "not 16-bit PCM at 44100 Hz, mono or stereo";
                return std::nullopt;
            }
        } else if (HasTag(bytes, at, "data")) {
            // Zero can only mean that no format chunk has been passed yet, since that branch
            // accepts just 1 or 2; it also keeps the divisor below from being zero.
            if (channels == 0) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            // A stereo frame is 4 bytes, so 6 bytes leave a remainder of 2 and are refused. Zero
            // divides evenly and needs its own test.
            if (chunkBytes > MAX_DATA_BYTES || chunkBytes % (channels * 2) != 0 || chunkBytes == 0) {
                error = "data chunk empty, too long or not whole frames";
                return std::nullopt;
            }
            AudioBuffer buffer(channels, chunkBytes / (channels * 2));
            std::span<float> samples = buffer.Samples();
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // The cast brings back the sign, so 0xFFFF reads as -1. Dividing by the factor
                // Quantise multiplies by lets encoded samples survive a round trip.
                const auto raw = static_cast<std::int16_t>(GetU16(bytes, body + i * 2));
                samples[i] = static_cast<float>(raw) / 32767.0f;
            }
            return buffer;
        }
        // Chunks are padded to an even length.
        at = body + chunkBytes + (chunkBytes & 1u);
    }
    error = "no data chunk";
    return std::nullopt;
}

bool WavFile::Write(const std::filesystem::path& path, const AudioBuffer& buffer, std::string& error) {
    const std::vector<std::uint8_t> bytes = Encode(buffer);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes out buffered bytes first, so that a late write error shows in the test
        // that follows.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = "cannot replace " + path.string() + ": " + code.message();
        return false;
    }
    return true;
}

std::optional<AudioBuffer> WavFile::Read(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (code) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    // The size is tested before the vector is allocated; the extra 1024 bytes leave room for
    // headers and small chunks around the largest data.
    if (size > MAX_DATA_BYTES + 1024u) {
        error = "file too large";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return Decode(bytes, error);
}

} // namespace synth
