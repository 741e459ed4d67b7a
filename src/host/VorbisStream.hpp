#pragma once

#include "host/Result.hpp"
#include "host/VorbisDecoder.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

// One Ogg Vorbis clip decoded a block at a time, for a clip too long to hold decoded (a minute of
// stereo music takes 20 MB as floats, its file one). It refuses what VorbisDecoder refuses, and as
// strictly: the whole file's pages are checked when it opens, and a hole, a second stream or more or
// fewer samples than the last page says end the reading with the reason.
//
// Lifecycle: `Open` checks the file and reads its headers; `Read` then gives the samples in order
// until the end, and `Rewind` goes back to the first. Used by one thread at a time.
class VorbisStream {
public:
    // Reads `bytes` where they are: they must outlive the stream. The reason for anything
    // VorbisDecoder::ReadHeader refuses.
    static Result<std::unique_ptr<VorbisStream>> Open(std::span<const std::uint8_t> bytes);
    // The same over bytes the stream keeps.
    static Result<std::unique_ptr<VorbisStream>> OpenOwned(std::vector<std::uint8_t> bytes);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    const VorbisDecoder::Stream& stream() const { return _stream; }
    // Decodes the next frames into `out`, interleaved, in [-1, 1] as the codec gives them, at most as
    // many as fit: the number of frames written, 0 once every frame was read. The reason when the
    // data is damaged.
    Result<std::size_t> Read(std::span<float> out);
    // Back to the first frame; the reason when the stream cannot seek there.
    Result<void> Rewind();

private:
    struct Decoder;
    explicit VorbisStream(std::vector<std::uint8_t> bytes);
    static Result<std::unique_ptr<VorbisStream>> Open(std::span<const std::uint8_t> bytes,
                                                      std::unique_ptr<VorbisStream> stream);

    std::vector<std::uint8_t> _bytes;
    std::unique_ptr<Decoder> _decoder;
    VorbisDecoder::Stream _stream;
    std::uint64_t _read = 0;
};

} // namespace host
