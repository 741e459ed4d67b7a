#include "host/VorbisDecoder.hpp"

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

std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
    auto& memory = *static_cast<MemorySource*>(source);
    if (size == 0) {
        return 0;
    }
    const std::size_t items = std::min(count, (memory.bytes.size() - memory.at) / size);
    std::memcpy(into, memory.bytes.data() + memory.at, items * size);
    memory.at += items * size;
    return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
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
    if (offset < -base || offset > size - base) {
        return -1;
    }
    memory.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->at);
}

// Checks the whole file page by page, which costs a checksum over its bytes and decodes nothing: one
// logical stream from its first page to its last, each page sound, nothing between or after them.
// libvorbisfile skips damaged pages and junk, and takes a stream cut short at a page boundary for a
// shorter whole one; the game refuses all of them.
bool PagesAreWhole(std::span<const std::uint8_t> bytes, std::string& error) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    if (buffer != nullptr && !bytes.empty()) {
        std::memcpy(buffer, bytes.data(), bytes.size());
    }
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    std::size_t at = 0;
    std::size_t pages = 0;
    long serial = 0;
    bool ended = false;
    ogg_page page;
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
        if (ended || (ogg_page_bos(&page) != 0) != first || ogg_page_serialno(&page) != serial) {
            error = "more than one stream (a clip is one)";
        }
        ended = ogg_page_eos(&page) != 0;
        at += static_cast<std::size_t>(step);
        ++pages;
    }
    ogg_sync_clear(&sync);
    if (error.empty() && (!ended || at != bytes.size())) {
        error = "truncated: the stream does not end on its last page";
    }
    return error.empty();
}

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

// An open stream that closes itself, read through `source`.
class OpenStream {
public:
    explicit OpenStream(std::span<const std::uint8_t> bytes) : _source{bytes} {}
    ~OpenStream() {
        if (_open) {
            ov_clear(&_file);
        }
    }
    OpenStream(const OpenStream&) = delete;
    OpenStream& operator=(const OpenStream&) = delete;

    std::optional<VorbisDecoder::Stream> Open(std::string& error) {
        if (!PagesAreWhole(_source.bytes, error)) {
            return std::nullopt;
        }
        const ov_callbacks callbacks{&Read, &Seek, nullptr, &Tell};
        if (const int code = ov_open_callbacks(&_source, &_file, nullptr, 0, callbacks); code < 0) {
            error = Reason(code);
            return std::nullopt;
        }
        _open = true;
        if (ov_streams(&_file) != 1) {
            error = "chained streams (" + std::to_string(ov_streams(&_file)) + "); a clip is one stream";
            return std::nullopt;
        }
        const vorbis_info* info = ov_info(&_file, 0);
        if (info == nullptr || info->channels < 1 || info->channels > AudioClip::MAX_CHANNELS) {
            error = "unsupported channel count " + std::to_string(info == nullptr ? 0 : info->channels);
            return std::nullopt;
        }
        if (info->rate < 1 || info->rate > AudioClip::MAX_SAMPLE_RATE) {
            error = "unsupported sample rate " + std::to_string(info->rate);
            return std::nullopt;
        }
        const ogg_int64_t frames = ov_pcm_total(&_file, 0);
        if (frames < 0) {
            error = Reason(static_cast<long>(frames));
            return std::nullopt;
        }
        VorbisDecoder::Stream stream{static_cast<int>(info->rate), info->channels,
                                     static_cast<std::uint64_t>(frames)};
        if (stream.frames > VorbisDecoder::MAX_SAMPLES / static_cast<std::uint64_t>(stream.channels)) {
            error = "longer than " + std::to_string(VorbisDecoder::MAX_SAMPLES) + " samples";
            return std::nullopt;
        }
        return stream;
    }

    OggVorbis_File& File() { return _file; }

private:
    MemorySource _source;
    OggVorbis_File _file{};
    bool _open = false;
};

} // namespace

std::optional<VorbisDecoder::Stream> VorbisDecoder::ReadHeader(std::span<const std::uint8_t> bytes,
                                                               std::string& error) {
    OpenStream open(bytes);
    return open.Open(error);
}

std::optional<VorbisDecoder::Stream> VorbisDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                           std::vector<float>& samples, std::string& error) {
    OpenStream open(bytes);
    const std::optional<Stream> stream = open.Open(error);
    if (!stream) {
        return std::nullopt;
    }
    const auto channels = static_cast<std::size_t>(stream->channels);
    samples.assign(static_cast<std::size_t>(stream->frames) * channels, 0.0f);
    std::uint64_t decoded = 0;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long got = ov_read_float(&open.File(), &pcm, 4096, &section);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            error = Reason(got);
            return std::nullopt;
        }
        if (section != 0) {
            error = "a second stream follows the first";
            return std::nullopt;
        }
        const auto frames = static_cast<std::uint64_t>(got);
        if (frames > stream->frames - decoded) {
            error = "more samples than its last page says (" + std::to_string(stream->frames) + " frames)";
            return std::nullopt;
        }
        for (std::size_t c = 0; c < channels; ++c) {
            float* out = samples.data() + decoded * channels + c;
            for (std::size_t f = 0; f < frames; ++f) {
                const float value = pcm[c][f];
                out[f * channels] = std::isfinite(value) ? value : 0.0f;
            }
        }
        decoded += frames;
    }
    if (decoded != stream->frames) {
        error = "ends after " + std::to_string(decoded) + " of the " + std::to_string(stream->frames) +
                " frames its last page says";
        return std::nullopt;
    }
    return stream;
}

} // namespace host
