/*
 * Samples are pulled through two stages: the mixer asks for a span, the conversion is topped up
 * from the decoder until it can cover the request, and the converted floats are scaled and added
 * to what the span already holds. An end or an error closes only the decoding side, so samples
 * already converted still play out before the stream counts as finished. Both levels start at
 * zero, so a new stream is silent until they are set.
 */
#include "host/sdl/SdlClipStream.hpp"

#include "host/AudioClip.hpp"
#include "host/VorbisStream.hpp"

#include <algorithm>

namespace host {

Result<std::unique_ptr<SdlClipStream>> SdlClipStream::Open(const AudioClip& clip, int sampleRate,
                                                           int channels, bool loop) {
    Result<std::unique_ptr<VorbisStream>> opened = clip.OpenStream();
    if (!opened) {
        return opened.Error();
    }
    std::unique_ptr<VorbisStream> decoder = std::move(*opened);
    // Null is passed on as a success, so callers must test the pointer as well as the result.
    if (!decoder) {
        return std::unique_ptr<SdlClipStream>();
    }
    SDL_AudioStream* conversion = SDL_NewAudioStream(
        AUDIO_F32SYS, static_cast<Uint8>(decoder->stream().channels), decoder->stream().sampleRate,
        AUDIO_F32SYS, static_cast<Uint8>(channels), sampleRate);
    if (conversion == nullptr) {
        return Failure{SDL_GetError()};
    }
    return std::unique_ptr<SdlClipStream>(new SdlClipStream(std::move(decoder), conversion, channels, loop));
}

// `_decoder` is declared before `_decoded`, so it is already set when the buffer's size is read
// from it; the parameter is empty by then.
SdlClipStream::SdlClipStream(std::unique_ptr<VorbisStream> decoder, SDL_AudioStream* conversion, int channels,
                             bool loop)
    : _decoder(std::move(decoder)), _conversion(conversion), _channels(channels), _loop(loop),
      _decoded(BLOCK_FRAMES * static_cast<std::size_t>(_decoder->stream().channels)),
      _converted(BLOCK_FRAMES * static_cast<std::size_t>(channels)) {}

SdlClipStream::~SdlClipStream() {
    SDL_FreeAudioStream(_conversion);
}

void SdlClipStream::SetLevels(float left, float right) {
    _left.store(left, std::memory_order_relaxed);
    _right.store(right, std::memory_order_relaxed);
}

std::size_t SdlClipStream::decodedBytes() const {
    return (_decoded.capacity() + _converted.capacity()) * sizeof(float);
}

void SdlClipStream::Fill(int bytes) {
    while (!_ended && SDL_AudioStreamAvailable(_conversion) < bytes) {
        const Result<std::size_t> frames = _decoder->Read(_decoded);
        if (frames && *frames > 0) {
            _readSinceRewind = true;
            const auto size = static_cast<int>(
                *frames * static_cast<std::size_t>(_decoder->stream().channels) * sizeof(float));
            if (SDL_AudioStreamPut(_conversion, _decoded.data(), size) != 0) {
                _error = SDL_GetError();
                _ended = true;
            }
        } else if (frames && _loop && _readSinceRewind) {
            // Cleared before rewinding, so a clip that gives no frames from its start ends at the
            // next read instead of looping here forever.
            _readSinceRewind = false;
            if (const Result<void> rewound = _decoder->Rewind(); !rewound) {
                _error = rewound.Error().message;
                _ended = true;
            }
        } else {
            // The end of a clip that does not loop (or has no frames at all), or damage.
            if (!frames) {
                _error = frames.Error().message;
            }
            // The converter may hold back samples while it waits for more input; flushing lets the
            // tail out.
            SDL_AudioStreamFlush(_conversion);
            _ended = true;
        }
    }
}

void SdlClipStream::MixInto(std::span<float> mix) {
    const float left = _left.load(std::memory_order_relaxed);
    const float right = _right.load(std::memory_order_relaxed);
    const float louder = std::max(left, right);
    const auto channels = static_cast<std::size_t>(_channels);
    while (!mix.empty() && !_finished) {
        // Rounded down to whole frames, so even indexes stay the left side in each pass. In stereo
        // `_converted` holds 4096 floats, so a span of 5000 takes steps of 4096 and 904.
        const std::size_t step = std::min(mix.size(), _converted.size()) / channels * channels;
        if (step == 0) {
            return;
        }
        const auto want = static_cast<int>(step * sizeof(float));
        Fill(want);
        const int got = std::max(SDL_AudioStreamGet(_conversion, _converted.data(), want), 0);
        const std::size_t samples = static_cast<std::size_t>(got) / sizeof(float);
        for (std::size_t i = 0; i < samples; ++i) {
            const float level = channels != 2 ? louder : i % 2 == 0 ? left : right;
            mix[i] += _converted[i] * level;
        }
        // A shortfall before the decoder has ended leaves the stream unfinished, and the next call
        // tries again.
        if (got < want) {
            _finished = _ended;
            return;
        }
        mix = mix.subspan(step);
    }
}

} // namespace host
