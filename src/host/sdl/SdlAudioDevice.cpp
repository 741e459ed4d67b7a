#include "host/sdl/SdlAudioDevice.hpp"

#include "host/Application.hpp"
#include "host/AudioClip.hpp"
#include "host/AudioSource.hpp"
#include "host/HostLog.hpp"
#include "host/Object.hpp"
#include "host/ThreadSupport.hpp"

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
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Without a sound card the ALSA library, which SDL loads, prints a dozen lines of its configuration's
// errors straight to the terminal; SDL's own message says the same in one. Loading the library first
// (SDL's later load finds it loaded) lets its error printer be replaced.
void QuietAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    if (auto* setHandler =
            reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreAlsaError);
    }
}
#else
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

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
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
    Mix_QuerySpec(&rate, &encoding, &channels);
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(Format{rate, encoding, channels}));
    device->_ownerOf.assign(static_cast<std::size_t>(Mix_AllocateChannels(INITIAL_CHANNELS)), nullptr);
    if (encoding == AUDIO_F32SYS) {
        Mix_SetPostMix(&SdlAudioDevice::LimitMix, device.get());
    } else {
        HostLog::Write(LogLevel::WARNING, "Sound output is not floating point; loud mixes may clip");
    }
    return device;
}

void SdlAudioDevice::LimitMix(void* device, std::uint8_t* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    static_cast<SdlAudioDevice*>(device)->_limiter.Process(
        std::span<float>(samples, static_cast<std::size_t>(bytes) / sizeof(float)));
}

SdlAudioDevice::~SdlAudioDevice() {
    for (auto& [path, decoding] : _decoding) {
        SDL_free(decoding.get().samples);
    }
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

SdlAudioDevice::Converted SdlAudioDevice::Convert(const AudioClip& clip, const Format& format) {
    Converted converted;
    const std::shared_ptr<const AudioClip> decoded = clip.WithSamples(converted.error);
    if (!decoded) {
        return converted;
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, static_cast<Uint8>(decoded->Channels()),
                          decoded->SampleRate(), format.encoding, static_cast<Uint8>(format.channels),
                          format.sampleRate) < 0) {
        converted.error = SDL_GetError();
        return converted;
    }
    // Within the decoders' limits, so that the sizes fit SDL's int lengths.
    conversion.len = static_cast<int>(decoded->Samples().size() * sizeof(float));
    conversion.buf = static_cast<Uint8*>(
        SDL_malloc(static_cast<std::size_t>(conversion.len) * static_cast<std::size_t>(conversion.len_mult)));
    if (conversion.buf == nullptr) {
        converted.error = "out of memory";
        return converted;
    }
    if (conversion.len > 0) {
        std::memcpy(conversion.buf, decoded->Samples().data(), static_cast<std::size_t>(conversion.len));
    }
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        SDL_free(conversion.buf);
        converted.error = SDL_GetError();
        return converted;
    }
    converted.samples = conversion.buf;
    converted.bytes =
        static_cast<std::uint32_t>(conversion.needed != 0 ? conversion.len_cvt : conversion.len);
    return converted;
}

void SdlAudioDevice::Prepare(const AudioClip& clip) {
    // Without threads the clip is decoded when it first plays.
    if (!ThreadSupport::AVAILABLE || clip.Length() < DECODE_AHEAD_SECONDS || _chunks.contains(clip.Path()) ||
        _decoding.contains(clip.Path())) {
        return;
    }
    _decoding.emplace(clip.Path(), std::async(std::launch::async, &SdlAudioDevice::Convert, clip, _format));
}

Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip& clip) {
    const auto found = _chunks.find(clip.Path());
    if (found != _chunks.end()) {
        return found->second;
    }
    Converted converted;
    if (const auto decoding = _decoding.find(clip.Path()); decoding != _decoding.end()) {
        converted = decoding->second.get();
        _decoding.erase(decoding);
    } else {
        converted = Convert(clip, _format);
    }
    Mix_Chunk* chunk = nullptr;
    if (converted.samples != nullptr) {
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
        HostLog::Write(LogLevel::ERROR, "Sound " + clip.Path() + " cannot be played: " + converted.error);
    }
    _chunks.emplace(clip.Path(), chunk);
    return chunk;
}

int SdlAudioDevice::StartChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(_ownerOf.size()) < MAX_CHANNELS) {
        // Every channel is busy: open more rather than cut a sound short.
        const int count = Mix_AllocateChannels(std::min(MAX_CHANNELS, static_cast<int>(_ownerOf.size()) * 2));
        _ownerOf.resize(static_cast<std::size_t>(count), nullptr);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

void SdlAudioDevice::Play(const AudioSource& source) {
    if (source.clip() == nullptr) {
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
    if (const AudioSource* previous = _ownerOf[static_cast<std::size_t>(channel)]) {
        _channelOf.erase(previous);
    }
    _ownerOf[static_cast<std::size_t>(channel)] = &source;
    _channelOf[&source] = channel;
    Apply(channel, source);
}

void SdlAudioDevice::Stop(const AudioSource& source) {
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
}

void SdlAudioDevice::Release(const AudioSource& source) {
    Stop(source);
}

void SdlAudioDevice::BusVolumeChanged() {
    for (const auto& [source, channel] : _channelOf) {
        Apply(channel, *source);
    }
}

void SdlAudioDevice::Apply(int channel, const AudioSource& source) const {
    const float volume = OutputVolume(source);
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    float pan = 0.0f;
    if (source.spatialBlend() > 0.0f && Application::HasCurrent()) {
        const float width = Application::Current().screenSize().x;
        if (width > 0.0f) {
            const float x = source.gameObject()->position().x;
            pan = std::clamp(x / width * 2.0f - 1.0f, -1.0f, 1.0f) *
                  std::clamp(source.spatialBlend(), 0.0f, 1.0f);
        }
    }
    // Full on the near side, fading out on the far side: a centred sound keeps its whole volume.
    const auto side = [](float amount) {
        return static_cast<Uint8>(std::lround(std::clamp(amount, 0.0f, 1.0f) * 255.0f));
    };
    Mix_SetPanning(channel, side(1.0f - pan), side(1.0f + pan));
}

} // namespace host
