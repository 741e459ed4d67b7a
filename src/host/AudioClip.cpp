/*
 * Turns the bytes of a WAV or Ogg file into a clip: its sample rate, channel count and frame
 * count, plus interleaved float samples when the caller asks to keep them. Reading a file goes
 * through a size check, then a look at the first four bytes picks the decoder. A clip remembers
 * its path, so one loaded without samples can later be reopened as a stream or decoded again in
 * full. Both of those read the file afresh and go through the same checks as a first load.
 * Refusals come back as a Failure with the reason.
 */
#include "host/AudioClip.hpp"

#include "host/VorbisDecoder.hpp"
#include "host/VorbisStream.hpp"

#include <cassert>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace host {

namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
// Only says that the real encoding stands further on in the chunk, so ReadFormat replaces it
// before it tests what is supported.
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// Little-endian whatever the machine's own order: the bytes 34 12 (hex) give 0x1234. The caller
// must have checked that both bytes lie inside the span.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each byte is widened to unsigned before its shift; left as a promoted int, a top byte of
    // 0x80 or more would be shifted into the sign bit.
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// The tag must have four characters and four bytes must remain at the offset, as neither is
// checked here.
bool TagIs(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

struct WavFormat {
    std::uint16_t encoding = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    // Bytes in one frame, that is one sample for every channel: 4 for 16-bit stereo.
    int blockAlign = 0;
};

// Reads and checks a "fmt " chunk body, or gives the reason it is refused.
Result<WavFormat> ReadFormat(std::span<const std::uint8_t> body) {
    // The fields common to every encoding take up bytes 0 to 15, so the reads below stay inside
    // the body.
    if (body.size() < 16) {
        return Failure{"format chunk too short"};
    }
    WavFormat format;
    format.encoding = ReadU16(body, 0);
    format.channels = ReadU16(body, 2);
    const std::uint32_t sampleRate = ReadU32(body, 4);
    const std::uint32_t byteRate = ReadU32(body, 8);
    format.blockAlign = ReadU16(body, 12);
    format.bitsPerSample = ReadU16(body, 14);
    if (format.encoding == FORMAT_EXTENSIBLE) {
        // The real encoding is the first two bytes of the sub-format identifier.
        if (body.size() < 40 || ReadU16(body, 16) < 22) {
            return Failure{"extensible format chunk too short"};
        }
        format.encoding = ReadU16(body, 24);
    }
    const bool pcm16 = format.encoding == FORMAT_PCM && format.bitsPerSample == 16;
    const bool float32 = format.encoding == FORMAT_FLOAT && format.bitsPerSample == 32;
    if (!pcm16 && !float32) {
        return Failure{"unsupported encoding " + std::to_string(format.encoding) + " with " +
                       std::to_string(format.bitsPerSample) + " bits (16-bit PCM or 32-bit float only)"};
    }
    if (format.channels < 1 || format.channels > AudioClip::MAX_CHANNELS) {
        return Failure{"unsupported channel count " + std::to_string(format.channels)};
    }
    // Checked while still unsigned, so that a huge value is refused here instead of turning
    // negative in the cast to int.
    if (sampleRate < 1 || sampleRate > static_cast<std::uint32_t>(AudioClip::MAX_SAMPLE_RATE)) {
        return Failure{"unsupported sample rate " + std::to_string(sampleRate)};
    }
    format.sampleRate = static_cast<int>(sampleRate);
    // For 16-bit stereo at 44100 Hz the block must be 2 * 16 / 8 = 4 bytes and the byte rate
    // 176400. Passing this also means the block size is at least 2, which DecodeWav relies on when
    // it divides by it.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8 ||
        byteRate != sampleRate * static_cast<std::uint32_t>(format.blockAlign)) {
        return Failure{"inconsistent block size or byte rate"};
    }
    return format;
}

} // namespace

// Empty samples mean that they were not kept, whatever the frame count. The asserts look at the
// member because the parameter has already been moved from.
AudioClip::AudioClip(std::string name, std::string path, int sampleRate, int channels,
                     std::uint64_t frameCount, std::vector<float> samples)
    : _name(std::move(name)), _path(std::move(path)), _sampleRate(sampleRate), _channels(channels),
      _frameCount(frameCount), _samples(std::move(samples)) {
    assert(sampleRate > 0 && sampleRate <= MAX_SAMPLE_RATE && "An audio clip needs a sample rate");
    assert(channels > 0 && channels <= MAX_CHANNELS && "An audio clip needs at least one channel");
    assert((_samples.empty() || _samples.size() == frameCount * static_cast<std::uint64_t>(channels)) &&
           "Kept samples must be whole frames");
}

// In seconds: 66150 frames at 44100 Hz give 1.5. The division is done in double because a float
// cannot hold every frame count above 16777216 exactly.
float AudioClip::Length() const {
    return static_cast<float>(static_cast<double>(_frameCount) / _sampleRate);
}

Result<std::shared_ptr<AudioClip>> AudioClip::DecodeWav(std::span<const std::uint8_t> bytes, std::string name,
                                                        std::string path, bool keepSamples) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        return Failure{"not a RIFF/WAVE file"};
    }
    // The size field leaves out the eight bytes of tag and size before it. The sum is 64-bit so
    // that a claim near the 32-bit limit cannot wrap around and pass the test below.
    const std::uint64_t riffEnd = static_cast<std::uint64_t>(ReadU32(bytes, 4)) + 8;
    if (riffEnd > bytes.size()) {
        return Failure{"truncated: the header claims " + std::to_string(riffEnd) + " bytes, the file has " +
                       std::to_string(bytes.size())};
    }
    // Bytes after the end the header claims are ignored.
    const std::span<const std::uint8_t> riff = bytes.first(static_cast<std::size_t>(riffEnd));

    std::optional<WavFormat> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 12;
    // Each turn starts at a chunk header, and chunks with other tags are stepped over. A 5-byte
    // chunk at 12 puts the next at 12 + 8 + 5 + 1 = 26; if the file ends at 25, without the pad
    // byte, the loop simply stops.
    while (at < riff.size()) {
        if (riff.size() - at < 8) {
            return Failure{"truncated chunk header"};
        }
        const std::uint32_t chunkSize = ReadU32(riff, at + 4);
        // Compared with the bytes left, not added to the offset, so a huge size cannot overflow.
        // The check above keeps the subtraction from going below zero.
        if (chunkSize > riff.size() - at - 8) {
            return Failure{"truncated chunk"};
        }
        const std::span<const std::uint8_t> body = riff.subspan(at + 8, chunkSize);
        if (TagIs(riff, at, "fmt ")) {
            if (format) {
                return Failure{"more than one format chunk"};
            }
            Result<WavFormat> read = ReadFormat(body);
            if (!read) {
                return read.Error();
            }
            format = *read;
        } else if (TagIs(riff, at, "data")) {
            // The format has to come first, so a file with the two chunks swapped is refused even
            // though both are present.
            if (!format) {
                return Failure{"data chunk before the format chunk"};
            }
            if (haveData) {
                return Failure{"more than one data chunk"};
            }
            data = body;
            haveData = true;
        }
        // Chunks are padded to an even size; a missing pad byte after the last chunk is tolerated.
        at += 8 + static_cast<std::size_t>(chunkSize) + (chunkSize & 1U);
    }
    if (!format || !haveData) {
        return Failure{format ? "no data chunk" : "no format chunk"};
    }
    if (data.size() % static_cast<std::size_t>(format->blockAlign) != 0) {
        return Failure{"data is not a whole number of frames"};
    }
    // 176400 bytes of 4-byte frames are 44100 frames. The count is taken even when the samples are
    // not kept.
    const std::uint64_t frames = data.size() / static_cast<std::size_t>(format->blockAlign);
    std::vector<float> samples;
    if (keepSamples) {
        const std::size_t count = frames * static_cast<std::size_t>(format->channels);
        samples.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (format->bitsPerSample == 16) {
                // The cast to a signed type restores the sign: 0xC000 becomes -16384 and then
                // -0.5. The range runs from -1 to just below 1.
                samples[i] = static_cast<std::int16_t>(ReadU16(data, i * 2)) / 32768.0f;
            } else {
                const std::uint32_t bits = ReadU32(data, i * 4);
                float value = 0.0f;
                std::memcpy(&value, &bits, sizeof value);
                // NaN and infinities become silence; other values pass unchanged, even outside -1
                // to 1.
                samples[i] = std::isfinite(value) ? value : 0.0f;
            }
        }
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(path), format->sampleRate, format->channels,
                                       frames, std::move(samples));
}

Result<std::shared_ptr<AudioClip>> AudioClip::DecodeOgg(std::span<const std::uint8_t> bytes, std::string name,
                                                        std::string path, bool keepSamples) {
    std::vector<float> samples;
    // Without samples to keep, only the stream's facts are read and the vector stays empty, which
    // the constructor accepts.
    const Result<VorbisDecoder::Stream> stream =
        keepSamples ? VorbisDecoder::Decode(bytes, samples) : VorbisDecoder::ReadHeader(bytes);
    if (!stream) {
        return stream.Error();
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(path), stream->sampleRate, stream->channels,
                                       stream->frames, std::move(samples));
}

// Goes by the content, never by the file's extension. The size is tested first because TagIs reads
// four bytes unchecked.
Result<std::shared_ptr<AudioClip>> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string name,
                                                     std::string path, bool keepSamples) {
    if (bytes.size() >= 4 && TagIs(bytes, 0, "OggS")) {
        return DecodeOgg(bytes, std::move(name), std::move(path), keepSamples);
    }
    if (bytes.size() >= 4 && TagIs(bytes, 0, "RIFF")) {
        return DecodeWav(bytes, std::move(name), std::move(path), keepSamples);
    }
    return Failure{"neither a RIFF/WAVE nor an Ogg file"};
}

Result<std::vector<std::uint8_t>> AudioClip::ReadBytes(const std::string& path) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    // The error code is tested along with the size, since a failed query returns the largest
    // possible value as its size.
    if (code || size > MAX_FILE_BYTES) {
        return Failure{code ? "cannot read " + path + ": " + code.message()
                            : path + " is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes"};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    // A file that has shrunk since its size was taken gives a short read and so a failure, not a
    // buffer with a zeroed tail.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return Failure{"cannot read " + path};
    }
    return bytes;
}

Result<std::shared_ptr<AudioClip>> AudioClip::ReadFile(const std::string& path, bool keepSamples) {
    const Result<std::vector<std::uint8_t>> bytes = ReadBytes(path);
    if (!bytes) {
        return bytes.Error();
    }
    // The clip is named after the file without folder or extension: "sounds/click.ogg" becomes
    // "click".
    return Decode(*bytes, std::filesystem::path(path).stem().string(), path, keepSamples);
}

// Compares the rate, channels and frame count only, not the audio itself.
Result<void> AudioClip::Holds(int sampleRate, int channels, std::uint64_t frameCount) const {
    if (sampleRate != _sampleRate || channels != _channels || frameCount != _frameCount) {
        return Failure{_path + " no longer holds the clip loaded from it"};
    }
    return {};
}

// Success can carry a null pointer: it means a valid WAV file, which needs no stream. Callers must
// test the result first and the pointer second.
Result<std::unique_ptr<VorbisStream>> AudioClip::OpenStream() const {
    Result<std::vector<std::uint8_t>> bytes = ReadBytes(_path);
    if (!bytes) {
        return bytes.Error();
    }
    if (bytes->size() < 4 || !TagIs(*bytes, 0, "OggS")) {
        // Decoded without samples just to validate it; a file of neither kind also ends up here
        // and gets its reason from Decode.
        if (Result<std::shared_ptr<AudioClip>> clip = Decode(*bytes, _name, _path, false); !clip) {
            return clip.Error();
        }
        // A RIFF/WAVE file holds its samples as they are: nothing to decode as it plays.
        return std::unique_ptr<VorbisStream>();
    }
    // The buffer is handed over to the stream, so it must not be used after this line.
    Result<std::unique_ptr<VorbisStream>> stream = VorbisStream::OpenOwned(std::move(*bytes));
    if (!stream) {
        return stream;
    }
    const VorbisDecoder::Stream& format = (*stream)->stream();
    if (Result<void> holds = Holds(format.sampleRate, format.channels, format.frames); !holds) {
        return holds.Error();
    }
    return stream;
}

// Leaves this clip as it is and returns a separate one that holds the samples.
Result<std::shared_ptr<const AudioClip>> AudioClip::WithSamples() const {
    Result<std::shared_ptr<AudioClip>> decoded = ReadFile(_path, true);
    if (!decoded) {
        return decoded.Error();
    }
    AudioClip& clip = **decoded;
    if (Result<void> holds = Holds(clip._sampleRate, clip._channels, clip._frameCount); !holds) {
        return holds.Error();
    }
    // ReadFile named the new clip after its file, while this one may have been given another name.
    clip._name = _name;
    return std::shared_ptr<const AudioClip>(std::move(*decoded));
}

} // namespace host
