/*
 * Decodes an in-memory Ogg Vorbis clip through libvorbisfile, which reads the bytes through
 * callbacks over a MemorySource. Opening checks the Ogg pages first, then lets the library parse
 * the headers, and settles format and length before a stream is handed out. Reading copies the
 * library's per-channel floats into interleaved output and counts frames in `_read`, which is held
 * against the announced length at each step. Rewinding has to reset that count along with the
 * library's position.
 */
#include "host/VorbisStream.hpp"

#include "host/AudioClip.hpp"

// The static callback tables of the header are for FILE streams, which the game never uses.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <ogg/ogg.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace host {

namespace {

// The bytes libvorbisfile reads, as a seekable stream in memory.
struct MemorySource {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Follows fread: only whole items are copied and their number is returned. With 10 bytes left,
// size 4 and count 3 give min(3, 2) = 2 items, and `at` moves by 8. Size 0 returns early because
// it would divide by zero.
std::size_t ReadMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto& memory = *static_cast<MemorySource*>(source);
    if (size == 0) {
        return 0;
    }
    const std::size_t items = std::min(count, (memory.bytes.size() - memory.at) / size);
    std::memcpy(into, memory.bytes.data() + memory.at, items * size);
    memory.at += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& memory = *static_cast<MemorySource*>(source);
    const auto size = static_cast<ogg_int64_t>(memory.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(memory.at);
    } else if (whence == SEEK_END) {
        base = size;
    } else if (whence != SEEK_SET) {
        return -1;
    }
    // Compared against the room on either side, so that no sum can overflow. At byte 40 of 100,
    // SEEK_CUR takes offsets from -40 to 60; the end itself is a valid position. A refused seek
    // leaves `at` unchanged.
    if (offset < -base || offset > size - base) {
        return -1;
    }
    memory.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->at);
}

// Checks the whole file page by page, which costs a checksum over its bytes and decodes nothing: one
// logical stream from its first page to its last, each page sound, nothing between or after them.
// libvorbisfile skips damaged pages and junk, and takes a stream cut short at a page boundary for a
// shorter whole one; the game refuses all of them.
Result<void> PagesAreWhole(std::span<const std::uint8_t> bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // libogg parses from a buffer of its own, so the file is held twice until ogg_sync_clear.
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    if (buffer != nullptr && !bytes.empty()) {
        std::memcpy(buffer, bytes.data(), bytes.size());
    }
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    std::string error;
    std::size_t at = 0;
    std::size_t pages = 0;
    long serial = 0;
    bool ended = false;
    ogg_page page;
    // ogg_sync_pageseek returns a page's length when one is complete, a negative count when it had
    // to skip bytes, and 0 when it needs more data. As all bytes are already in, 0 means the end
    // or an incomplete tail.
    for (long step = ogg_sync_pageseek(&sync, &page); step != 0 && error.empty();
         step = ogg_sync_pageseek(&sync, &page)) {
        if (step < 0) {
            error = "damaged or foreign bytes at byte " + std::to_string(at);
            break;
        }
        const bool first = pages == 0;
        if (first) {
            serial = ogg_page_serialno(&page);
        }
        // `ended` still describes the previous page here, so this test must come before the update
        // below. The beginning-of-stream flag has to be set on the first page and on no other.
        if (ended || (ogg_page_bos(&page) != 0) != first || ogg_page_serialno(&page) != serial) {
            error = "more than one stream (a clip is one)";
        }
        ended = ogg_page_eos(&page) != 0;
        at += static_cast<std::size_t>(step);
        ++pages;
    }
    ogg_sync_clear(&sync);
    // An incomplete last page is never added to `at`, which then falls short of the size. Empty
    // input has no page, so `ended` stays false and it is refused here too.
    if (error.empty() && (!ended || at != bytes.size())) {
        error = "truncated: the stream does not end on its last page";
    }
    if (!error.empty()) {
        return Failure{std::move(error)};
    }
    return {};
}

// Shared by opening, reading and seeking, since libvorbisfile reports errors from all of them as
// the same negative codes.
std::string Reason(long code) {
    switch (code) {
    case OV_ENOTVORBIS:
        return "not an Ogg Vorbis stream";
    case OV_EBADHEADER:
        return "damaged Vorbis header";
    case OV_EVERSION:
        return "unsupported Vorbis version";
    case OV_HOLE:
        return "damaged: data is missing or corrupt";
    case OV_EBADLINK:
        return "damaged: a broken link between pages";
    default:
        return "unreadable Ogg Vorbis stream (code " + std::to_string(code) + ")";
    }
}

} // namespace

// libvorbisfile keeps the address of `source`, so a Decoder must not move once opened; the stream
// holds it through a unique_ptr. `open` limits ov_clear to a file that did open, as a failed open
// has already released its state.
struct VorbisStream::Decoder {
    MemorySource source;
    OggVorbis_File file{};
    bool open = false;

    ~Decoder() {
        if (open) {
            ov_clear(&file);
        }
    }
};

VorbisStream::VorbisStream(std::vector<std::uint8_t> bytes)
    : _bytes(std::move(bytes)), _decoder(std::make_unique<Decoder>()) {}

// Defined here because deleting the Decoder needs its full type. Members are destroyed in reverse
// order, so `_decoder` goes before the `_bytes` it may read from.
VorbisStream::~VorbisStream() = default;

Result<std::unique_ptr<VorbisStream>> VorbisStream::OpenOwned(std::vector<std::uint8_t> bytes) {
    std::unique_ptr<VorbisStream> stream(new VorbisStream(std::move(bytes)));
    // Taken after the bytes moved into the stream. Passing on the unique_ptr doesn't move the
    // vector, so the span stays valid.
    const std::span<const std::uint8_t> kept = stream->_bytes;
    return Open(kept, std::move(stream));
}

Result<std::unique_ptr<VorbisStream>> VorbisStream::Open(std::span<const std::uint8_t> bytes) {
    return Open(bytes, std::unique_ptr<VorbisStream>(new VorbisStream({})));
}

Result<std::unique_ptr<VorbisStream>> VorbisStream::Open(std::span<const std::uint8_t> bytes,
                                                         std::unique_ptr<VorbisStream> stream) {
    if (Result<void> pages = PagesAreWhole(bytes); !pages) {
        return pages.Error();
    }
    Decoder& decoder = *stream->_decoder;
    decoder.source.bytes = bytes;
    // No close callback: the bytes belong to the caller or to `_bytes`, not to libvorbisfile.
    const ov_callbacks callbacks{&ReadMemory, &SeekMemory, nullptr, &TellMemory};
    if (const int code = ov_open_callbacks(&decoder.source, &decoder.file, nullptr, 0, callbacks); code < 0) {
        return Failure{Reason(code)};
    }
    // Set before the checks below, so that a refusal there still clears the file when `stream` is
    // destroyed.
    decoder.open = true;
    if (ov_streams(&decoder.file) != 1) {
        return Failure{"chained streams (" + std::to_string(ov_streams(&decoder.file)) +
                       "); a clip is one stream"};
    }
    const vorbis_info* info = ov_info(&decoder.file, 0);
    if (info == nullptr || info->channels < 1 || info->channels > AudioClip::MAX_CHANNELS) {
        return Failure{"unsupported channel count " + std::to_string(info == nullptr ? 0 : info->channels)};
    }
    if (info->rate < 1 || info->rate > AudioClip::MAX_SAMPLE_RATE) {
        return Failure{"unsupported sample rate " + std::to_string(info->rate)};
    }
    const ogg_int64_t frames = ov_pcm_total(&decoder.file, 0);
    if (frames < 0) {
        return Failure{Reason(static_cast<long>(frames))};
    }
    stream->_stream = {static_cast<int>(info->rate), info->channels, static_cast<std::uint64_t>(frames)};
    // Divides the limit instead of multiplying the frames, which could overflow. Stereo may have
    // 16777216 / 2 = 8388608 frames; the channel count is at least 1 by now.
    if (stream->_stream.frames > VorbisDecoder::MAX_SAMPLES / static_cast<std::uint64_t>(info->channels)) {
        return Failure{"longer than " + std::to_string(VorbisDecoder::MAX_SAMPLES) + " samples"};
    }
    return stream;
}

Result<std::size_t> VorbisStream::Read(std::span<float> out) {
    const auto channels = static_cast<std::size_t>(_stream.channels);
    const std::size_t room = out.size() / channels;
    // A buffer smaller than one frame also gives 0, the same answer as the end, so callers need
    // room for at least one frame.
    if (room == 0) {
        return std::size_t{0};
    }
    float** pcm = nullptr;
    int section = 0;
    // The cap of 65536 frames keeps the cast to int in range. The library may give fewer frames
    // than asked for, and `pcm` points into its own buffers, so the samples are copied out before
    // the next call.
    const long got = ov_read_float(&_decoder->file, &pcm,
                                   static_cast<int>(std::min<std::size_t>(room, 1U << 16)), &section);
    if (got < 0) {
        return Failure{Reason(got)};
    }
    if (section != 0) {
        return Failure{"a second stream follows the first"};
    }
    const auto frames = static_cast<std::uint64_t>(got);
    if (frames == 0 && _read != _stream.frames) {
        return Failure{"ends after " + std::to_string(_read) + " of the " + std::to_string(_stream.frames) +
                       " frames its last page says"};
    }
    // `_read` never passes the total, so the subtraction can't wrap. With 1000 frames announced
    // and 900 read, a block of 150 exceeds the 100 left and is refused before anything is written.
    if (frames > _stream.frames - _read) {
        return Failure{"more samples than its last page says (" + std::to_string(_stream.frames) +
                       " frames)"};
    }
    // Channel c of frame f lands at f * channels + c: in stereo, the second channel of frame 3
    // goes to index 7. NaN and infinity become silence.
    for (std::size_t c = 0; c < channels; ++c) {
        float* into = out.data() + c;
        for (std::size_t f = 0; f < frames; ++f) {
            const float value = pcm[c][f];
            into[f * channels] = std::isfinite(value) ? value : 0.0f;
        }
    }
    _read += frames;
    return static_cast<std::size_t>(frames);
}

Result<void> VorbisStream::Rewind() {
    if (const int code = ov_pcm_seek(&_decoder->file, 0); code != 0) {
        return Failure{Reason(code)};
    }
    // Reset only after the seek succeeded. With the old count, the first block read again would
    // look like samples beyond the announced length.
    _read = 0;
    return {};
}

} // namespace host
