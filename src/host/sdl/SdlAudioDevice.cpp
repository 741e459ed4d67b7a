/*
 * Plays the game's sounds through SDL_mixer in two ways. Short clips are decoded whole, converted
 * to the output format, cached by path in _chunks and played on mixer channels; long ones are
 * streams that FinishMix adds to the mixed channels before the limiter runs over the sum. _ownerOf
 * and _channelOf describe the same pairing of channels and sources from both sides and must change
 * together. Changes to _streamOf take _streamLock, because the audio callback walks that map. A
 * null entry in _chunks marks a clip that was refused.
 */
#include "host/sdl/SdlAudioDevice.hpp"

#include "host/Application.hpp"
#include "host/AudioClip.hpp"
#include "host/AudioSource.hpp"
#include "host/HostLog.hpp"
#include "host/Object.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace host {

namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// The parameter list has to match the handler type ALSA calls; the empty body drops the message.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Without a sound card the ALSA library, which SDL loads, prints a dozen lines of its configuration's
// errors straight to the terminal; SDL's own message says the same in one. Loading the library first
// (SDL's later load finds it loaded) lets its error printer be replaced.
void QuietAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The handle is not closed, so the library stays loaded together with the replaced handler.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    // Looking the function up at run time spares the program a link dependency on ALSA; if it is
    // not found, the messages simply stay.
    if (auto* setHandler =
            reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreAlsaError);
    }
}
#else
// Lets Open make the same call on every platform.
void QuietAlsa() {}
#endif

// The one line a player without a sound output reads.
void ReportSilence(const std::string& reason) {
    HostLog::Write(LogLevel::WARNING,
                   "No sound device (" + reason +
                       "): the game plays silently. For sound, connect speakers or headphones, or start "
                       "the sound server (PipeWire or PulseAudio), then start the game again.");
}

} // namespace

// Returns null when there is no sound output, after undoing the steps already taken and logging
// the reason.
std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    // Has to come before SDL starts its audio, which is when ALSA would print.
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportSilence(SDL_GetError());
        return nullptr;
    }
    // Floating point, so that the channels' sum keeps what lies above full scale for the limiter to
    // bring down instead of being clipped on the way.
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_F32SYS, 2, 1024) != 0) {
        ReportSilence(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = SAMPLE_RATE;
    Uint16 encoding = AUDIO_F32SYS;
    int channels = 2;
    // The device may have opened with other values than those asked for. Clips are converted to
    // what is reported here.
    Mix_QuerySpec(&rate, &encoding, &channels);
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(Format{rate, encoding, channels}));
    // One slot for each channel, indexed by channel number; null means that no source owns it.
    device->_ownerOf.assign(static_cast<std::size_t>(Mix_AllocateChannels(INITIAL_CHANNELS)), nullptr);
    device->_floatOutput = encoding == AUDIO_F32SYS;
    if (device->_floatOutput) {
        // The callback gets the bare object pointer. Returning the unique_ptr does not move the
        // object itself, so the pointer holds until the destructor takes the callback away. It is
        // set only for float output because FinishMix reads the buffer as floats.
        Mix_SetPostMix(&SdlAudioDevice::FinishMix, device.get());
    } else {
        HostLog::Write(LogLevel::WARNING,
                       "Sound output is not floating point; loud mixes may clip and music is held decoded");
    }
    return device;
}

// SDL_mixer calls this from its audio callback once the channels are mixed. The length is in
// bytes: 1024 stereo frames of floats are 8192 bytes, hence 2048 samples.
void SdlAudioDevice::FinishMix(void* device, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    const std::span<float> samples(reinterpret_cast<float*>(stream),
                                   static_cast<std::size_t>(bytes) / sizeof(float));
    {
        // Keeps a stream from being added or removed during the walk; the lock is released before
        // the limiter, which does not touch the map.
        const std::lock_guard lock(self._streamLock);
        for (auto& [source, clipStream] : self._streamOf) {
            clipStream->MixInto(samples);
        }
    }
    // Comes last so that it sees channels and streams together.
    self._limiter.Process(samples);
}

// The order matters: the callback goes first so that it no longer reaches this object, channels
// stop before the chunks they play are freed, and the chunks are freed while the mixer is still
// open.
SdlAudioDevice::~SdlAudioDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On success the result holds an SDL_malloc buffer that the caller must free or pass on; otherwise
// it holds an error text and no samples.
SdlAudioDevice::Converted SdlAudioDevice::Convert(const AudioClip& clip, const Format& format) {
    Converted converted;
    const Result<std::shared_ptr<const AudioClip>> withSamples = clip.WithSamples();
    if (!withSamples) {
        converted.error = withSamples.Error().message;
        return converted;
    }
    const std::shared_ptr<const AudioClip>& decoded = *withSamples;
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, static_cast<Uint8>(decoded->Channels()),
                          decoded->SampleRate(), format.encoding, static_cast<Uint8>(format.channels),
                          format.sampleRate) < 0) {
        converted.error = SDL_GetError();
        return converted;
    }
    // Within the decoders' limits, so that the sizes fit SDL's int lengths.
    conversion.len = static_cast<int>(decoded->Samples().size() * sizeof(float));
    // SDL converts in place, so the buffer needs room for the largest stage, which len_mult
    // accounts for: 4000 bytes of mono become 8000 when only a second channel is added.
    conversion.buf = static_cast<Uint8*>(
        SDL_malloc(static_cast<std::size_t>(conversion.len) * static_cast<std::size_t>(conversion.len_mult)));
    if (conversion.buf == nullptr) {
        converted.error = "out of memory";
        return converted;
    }
    // An empty clip may have no data pointer to copy from.
    if (conversion.len > 0) {
        std::memcpy(conversion.buf, decoded->Samples().data(), static_cast<std::size_t>(conversion.len));
    }
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        SDL_free(conversion.buf);
        converted.error = SDL_GetError();
        return converted;
    }
    converted.samples = conversion.buf;
    // len_cvt is filled in by the conversion; without one the input length still holds.
    converted.bytes =
        static_cast<std::uint32_t>(conversion.needed != 0 ? conversion.len_cvt : conversion.len);
    return converted;
}

// Both outcomes are cached by path, so a clip that failed returns null here at once instead of
// being decoded again.
Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip& clip) {
    const auto found = _chunks.find(clip.Path());
    if (found != _chunks.end()) {
        return found->second;
    }
    Converted converted = Convert(clip, _format);
    Mix_Chunk* chunk = nullptr;
    if (converted.samples != nullptr) {
        // Wraps the buffer without copying it, so on failure it still has to be freed here.
        chunk = Mix_QuickLoad_RAW(converted.samples, converted.bytes);
        if (chunk == nullptr) {
            converted.error = Mix_GetError();
            SDL_free(converted.samples);
        } else {
            // The chunk owns the samples from now on: Mix_FreeChunk gives them back to SDL.
            chunk->allocated = 1;
        }
    }
    if (chunk == nullptr) {
        Refuse(clip, converted.error);
    } else {
        _chunks.emplace(clip.Path(), chunk);
    }
    return chunk;
}

// The null entry makes a later Play of this path skip streaming and end quietly in Chunk. An entry
// that already exists is left as it is.
void SdlAudioDevice::Refuse(const AudioClip& clip, const std::string& reason) {
    HostLog::Write(LogLevel::ERROR, "Sound " + clip.Path() + " cannot be played: " + reason);
    _chunks.emplace(clip.Path(), nullptr);
}

// True means the request is settled, even if the clip was refused and nothing plays; false sends
// the caller on to play it as a chunk.
bool SdlAudioDevice::PlayStream(const AudioSource& source) {
    const AudioClip& clip = *source.clip();
    if (!_floatOutput || clip.Length() < STREAM_SECONDS) {
        return false;
    }
    Result<std::unique_ptr<SdlClipStream>> opened =
        SdlClipStream::Open(clip, _format.sampleRate, _format.channels, source.loop());
    if (!opened) {
        Refuse(clip, opened.Error().message);
        return true;
    }
    std::unique_ptr<SdlClipStream> stream = std::move(*opened);
    if (!stream) {
        return false;
    }
    // An old stream of this source must go first, since emplace would not replace it. This stands
    // before the lock below because StopStream takes _streamLock itself.
    Stop(source);
    // Set before the stream enters the map, so that its first buffer already has the right volume.
    Apply(*stream, source);
    const std::lock_guard lock(_streamLock);
    _streamOf.emplace(&source, std::move(stream));
    return true;
}

// Returns a negative number when no channel is free and no more may be opened. A loop count of -1
// repeats for good, 0 plays once.
int SdlAudioDevice::StartChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(_ownerOf.size()) < MAX_CHANNELS) {
        // Every channel is busy: open more rather than cut a sound short.
        const int count = Mix_AllocateChannels(std::min(MAX_CHANNELS, static_cast<int>(_ownerOf.size()) * 2));
        // Keeps one slot for each channel; 16 busy channels that double to 32 add 16 empty slots.
        _ownerOf.resize(static_cast<std::size_t>(count), nullptr);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

void SdlAudioDevice::Play(const AudioSource& source) {
    if (source.clip() == nullptr) {
        return;
    }
    // Streaming is tried only for a path without a cache entry: a decoded clip plays from its
    // chunk and a refused one stops below.
    if (const auto found = _chunks.find(source.clip()->Path());
        found == _chunks.end() && PlayStream(source)) {
        return;
    }
    Mix_Chunk* chunk = Chunk(*source.clip());
    if (chunk == nullptr) {
        return;
    }
    Stop(source);
    const int channel = StartChannel(chunk, source.loop());
    if (channel < 0) {
        return;
    }
    // A sound that ends by itself leaves its entries behind, so a reused channel may still be
    // listed for an earlier source. Without the erase, a later Stop of that source would cut off
    // this sound.
    if (const AudioSource* previous = _ownerOf[static_cast<std::size_t>(channel)]) {
        _channelOf.erase(previous);
    }
    _ownerOf[static_cast<std::size_t>(channel)] = &source;
    _channelOf[&source] = channel;
    Apply(channel, source);
}

void SdlAudioDevice::StopStream(const AudioSource& source) {
    const auto found = _streamOf.find(&source);
    if (found == _streamOf.end()) {
        return;
    }
    // Declared outside the locked block so that the stream is destroyed after the lock is released
    // and the audio callback is not held up.
    std::unique_ptr<SdlClipStream> stream;
    {
        const std::lock_guard lock(_streamLock);
        stream = std::move(found->second);
        _streamOf.erase(found);
    }
    // An error met while streaming is reported here, when the stream is stopped, not when it
    // happens.
    if (!stream->error().empty() && source.clip() != nullptr) {
        Refuse(*source.clip(), stream->error());
    }
}

// Does nothing for a source that is not playing, so it may be called before every start.
void SdlAudioDevice::Stop(const AudioSource& source) {
    StopStream(source);
    const auto found = _channelOf.find(&source);
    if (found == _channelOf.end()) {
        return;
    }
    Mix_HaltChannel(found->second);
    _ownerOf[static_cast<std::size_t>(found->second)] = nullptr;
    _channelOf.erase(found);
}

void SdlAudioDevice::Changed(const AudioSource& source) {
    if (const auto found = _channelOf.find(&source); found != _channelOf.end()) {
        Apply(found->second, source);
    }
    if (const auto found = _streamOf.find(&source); found != _streamOf.end()) {
        Apply(*found->second, source);
    }
}

// The maps hold bare source pointers, which BusVolumeChanged follows, so this must be called
// before a source is destroyed.
void SdlAudioDevice::Release(const AudioSource& source) {
    Stop(source);
}

void SdlAudioDevice::BusVolumeChanged() {
    for (const auto& [source, channel] : _channelOf) {
        Apply(channel, *source);
    }
    for (const auto& [source, stream] : _streamOf) {
        Apply(*stream, *source);
    }
}

std::size_t SdlAudioDevice::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, chunk] : _chunks) {
        // Refused clips have no chunk and count as zero.
        bytes += chunk != nullptr ? chunk->alen : 0;
    }
    for (const auto& [source, stream] : _streamOf) {
        bytes += stream->decodedBytes();
    }
    return bytes;
}

SdlAudioDevice::Levels SdlAudioDevice::LevelsOf(const AudioSource& source) const {
    float pan = 0.0f;
    if (source.spatialBlend() > 0.0f && Application::HasCurrent()) {
        const float width = Application::Current().screenSize().x;
        if (width > 0.0f) {
            const float x = source.gameObject()->position().x;
            // Maps the screen's width to -1 at the left edge and 1 at the right; positions off the
            // screen are clamped. At x 1440 of 1920 with full blend, pan is 0.5, which gives 128
            // on the left and 255 on the right.
            pan = std::clamp(x / width * 2.0f - 1.0f, -1.0f, 1.0f) *
                  std::clamp(source.spatialBlend(), 0.0f, 1.0f);
        }
    }
    // Full on the near side, fading out on the far side: a centred sound keeps its whole volume.
    const auto side = [](float amount) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(amount, 0.0f, 1.0f) * 255.0f));
    };
    return {OutputVolume(source), side(1.0f - pan), side(1.0f + pan)};
}

void SdlAudioDevice::Apply(int channel, const AudioSource& source) const {
    const Levels levels = LevelsOf(source);
    // SDL_mixer's volume runs from 0 to 128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(levels.volume * MIX_MAX_VOLUME)));
    Mix_SetPanning(channel, levels.left, levels.right);
}

void SdlAudioDevice::Apply(SdlClipStream& stream, const AudioSource& source) const {
    const Levels levels = LevelsOf(source);
    // Dividing by 255 turns the side levels back into factors from 0 to 1, so a stream pans just
    // as a channel does.
    stream.SetLevels(levels.volume * static_cast<float>(levels.left) / 255.0f,
                     levels.volume * static_cast<float>(levels.right) / 255.0f);
}

} // namespace host
