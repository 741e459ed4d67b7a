/*
 * Encodes an AudioBuffer as an Ogg Vorbis stream in memory and turns Ogg bytes or a clip file back
 * into an AudioBuffer. Encoding has a fixed order: headers, blocks of samples, one empty block
 * that marks the end, then a last flush. Packets pass from the analysis state into the Ogg stream,
 * and its pages collect in one byte vector. Decoding is left to host::AudioClip, with one shared
 * check on the result.
 */
#include "OggFile.hpp"

#include "host/AudioClip.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <memory>

namespace synth {

namespace {

constexpr int SERIAL_NUMBER = 0x44555055;
// Bounds what the encoder is handed at once: 10000 frames go in as 4096, 4096 and 1808.
constexpr std::size_t BLOCK_FRAMES = 4096;

// Every libvorbis state of one encoding, cleared in the reverse order of its making.
class Encoder {
public:
    // When the encoder rejects the channel count or quality, only the info and comment structs
    // exist, and `_ready` tells the destructor so.
    Encoder(int channels, float quality) {
        vorbis_info_init(&_info);
        _ready = vorbis_encode_init_vbr(&_info, channels, AudioBuffer::SAMPLE_RATE, quality) == 0;
        vorbis_comment_init(&_comment);
        if (_ready) {
            vorbis_analysis_init(&_dsp, &_info);
            vorbis_block_init(&_dsp, &_block);
            ogg_stream_init(&_stream, SERIAL_NUMBER);
        }
    }
    ~Encoder() {
        if (_ready) {
            ogg_stream_clear(&_stream);
            vorbis_block_clear(&_block);
            vorbis_dsp_clear(&_dsp);
        }
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }
    // A copy would clear the same library allocations a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool Ready() const { return _ready; }

    // The three header packets, each on its own page as the format asks.
    void Headers() {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet setup;
        vorbis_analysis_headerout(&_dsp, &_comment, &identification, &comments, &setup);
        ogg_stream_packetin(&_stream, &identification);
        ogg_stream_packetin(&_stream, &comments);
        ogg_stream_packetin(&_stream, &setup);
        // Flushing also forces out a part-filled page, so the first audio packet starts on a fresh
        // one.
        while (ogg_stream_flush(&_stream, &_page) != 0) {
            Keep();
        }
    }

    // Hands `frames` frames (none at the end) to the encoder and keeps the pages it finishes.
    void Feed(const AudioBuffer& buffer, std::size_t from, std::size_t frames) {
        if (frames > 0) {
            // libvorbis owns this buffer and wants one array per channel, so the interleaved
            // samples are split here.
            float** channels = vorbis_analysis_buffer(&_dsp, static_cast<int>(frames));
            for (int c = 0; c < buffer.Channels(); ++c) {
                for (std::size_t f = 0; f < frames; ++f) {
                    channels[c][f] = buffer.At(from + f, c);
                }
            }
        }
        // A count of zero tells libvorbis that the stream ends, so it must come once, after all
        // samples.
        vorbis_analysis_wrote(&_dsp, static_cast<int>(frames));
        // One call may complete no block or several, as libvorbis holds samples back until a block
        // is full.
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1) {
                ogg_stream_packetin(&_stream, &packet);
                // Only full pages come out here; the rest waits for a later call or Finish.
                while (ogg_stream_pageout(&_stream, &_page) != 0) {
                    Keep();
                }
            }
        }
    }

    std::vector<std::uint8_t> Finish() {
        while (ogg_stream_flush(&_stream, &_page) != 0) {
            Keep();
        }
        // Moves the bytes out, so this is the encoder's last call.
        return std::move(_bytes);
    }

private:
    // The page points into memory of the stream that later calls reuse, so it is copied at once.
    void Keep() {
        _bytes.insert(_bytes.end(), _page.header, _page.header + _page.header_len);
        _bytes.insert(_bytes.end(), _page.body, _page.body + _page.body_len);
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _dsp{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    ogg_page _page{};
    std::vector<std::uint8_t> _bytes;
    bool _ready = false;
};

} // namespace

std::vector<std::uint8_t> OggFile::Encode(const AudioBuffer& buffer, float quality) {
    Encoder encoder(buffer.Channels(), quality);
    if (!encoder.Ready()) {
        return {};
    }
    encoder.Headers();
    for (std::size_t from = 0; from < buffer.Frames(); from += BLOCK_FRAMES) {
        encoder.Feed(buffer, from, std::min(BLOCK_FRAMES, buffer.Frames() - from));
    }
    encoder.Feed(buffer, buffer.Frames(), 0);
    return encoder.Finish();
}

namespace {

host::Result<AudioBuffer> ToBuffer(const host::Result<std::shared_ptr<host::AudioClip>>& decoded) {
    if (!decoded) {
        return decoded.Error();
    }
    const std::shared_ptr<host::AudioClip>& clip = *decoded;
    // Nothing is resampled: a 48000 Hz clip is refused, as AudioBuffer reckons time at its one
    // rate.
    if (clip->SampleRate() != AudioBuffer::SAMPLE_RATE || clip->Channels() > 2 || clip->FrameCount() == 0) {
        return host::Failure{"not a clip at 44100 Hz, mono or stereo, with samples"};
    }
    AudioBuffer buffer(clip->Channels(), static_cast<std::size_t>(clip->FrameCount()));
    std::copy(clip->Samples().begin(), clip->Samples().end(), buffer.Samples().begin());
    return buffer;
}

} // namespace

host::Result<AudioBuffer> OggFile::Decode(std::span<const std::uint8_t> bytes) {
    return ToBuffer(host::AudioClip::DecodeOgg(bytes, "clip", "", true));
}

host::Result<AudioBuffer> OggFile::Read(const std::filesystem::path& path) {
    return ToBuffer(host::AudioClip::ReadFile(path.string(), true));
}

} // namespace synth
