#include "host/VorbisDecoder.hpp"

#include "host/VorbisStream.hpp"

#include <algorithm>

namespace host {

Result<VorbisDecoder::Stream> VorbisDecoder::ReadHeader(std::span<const std::uint8_t> bytes) {
    Result<std::unique_ptr<VorbisStream>> stream = VorbisStream::Open(bytes);
    if (!stream) {
        return stream.Error();
    }
    return (*stream)->stream();
}

Result<VorbisDecoder::Stream> VorbisDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                    std::vector<float>& samples) {
    Result<std::unique_ptr<VorbisStream>> opened = VorbisStream::Open(bytes);
    if (!opened) {
        return opened.Error();
    }
    VorbisStream& stream = **opened;
    const auto channels = static_cast<std::size_t>(stream.stream().channels);
    samples.assign(static_cast<std::size_t>(stream.stream().frames) * channels, 0.0f);
    // Through a block of its own, so that a stream with more samples than its last page says is
    // caught without writing past the clip's end (the stream counts what it gave).
    std::vector<float> block(4096 * channels);
    std::size_t at = 0;
    for (;;) {
        const Result<std::size_t> frames = stream.Read(block);
        if (!frames) {
            return frames.Error();
        }
        if (*frames == 0) {
            return stream.stream();
        }
        std::copy_n(block.begin(), *frames * channels, samples.begin() + static_cast<std::ptrdiff_t>(at));
        at += *frames * channels;
    }
}

} // namespace host
