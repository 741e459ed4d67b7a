#pragma once

#include "host/AudioDevice.hpp"
#include "host/SoftLimiter.hpp"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace host {

class AudioClip;

// Plays audio sources through SDL2_mixer: each playing source holds one mixer channel with its volume
// times its bus's (silent when muted), its loop flag, and -- for positional sources -- a pan from its x
// position on the screen. Clips (WAV or Ogg Vorbis) are decoded by the host's own decoders and turned
// into the output's format once per path: when they first play, or ahead on a thread of their own for
// the long ones the game prepares (music takes tens of milliseconds to decode). Whether a source
// plays is decided by the host clock, not by the mixer, so the game behaves the same without a sound card.
// The mixer works in floating point, where a sum of loud sounds may pass full scale; the soft limiter
// brings every mixed buffer back under it before it reaches the speakers.
//
// Lifecycle: `Open` opens the default output; the device closes it when destroyed, after halting
// every channel. Main loop only.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int INITIAL_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;
    // Prepared clips at least this long are decoded on a thread; shorter ones take a millisecond or
    // two when they first play (as every clip does where the build has no threads).
    static constexpr float DECODE_AHEAD_SECONDS = 5.0f;

    // Null, with one log line, when there is no usable output.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;
    void Release(const AudioSource& source) override;
    void Prepare(const AudioClip& clip) override;

protected:
    void BusVolumeChanged() override;

private:
    // The output's format, which every clip is converted to.
    struct Format {
        int sampleRate = 0;
        std::uint16_t encoding = 0;
        int channels = 0;
    };
    // A clip's samples in the output's format, in a buffer of SDL's allocator, or the reason why not.
    struct Converted {
        std::uint8_t* samples = nullptr;
        std::uint32_t bytes = 0;
        std::string error;
    };

    explicit SdlAudioDevice(const Format& format)
        : _format(format), _limiter(format.sampleRate, format.channels) {}
    // Safe on any thread.
    static Converted Convert(const AudioClip& clip, const Format& format);
    // The mixer's last step, on the audio thread.
    static void LimitMix(void* device, std::uint8_t* stream, int bytes);
    Mix_Chunk* Chunk(const AudioClip& clip);
    void Apply(int channel, const AudioSource& source) const;
    int StartChannel(Mix_Chunk* chunk, bool loop);

    Format _format;
    // Null entries are clips that failed to load; they are reported once.
    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    // Clips being decoded ahead; a clip that plays before it is done is waited for.
    std::unordered_map<std::string, std::future<Converted>> _decoding;
    std::unordered_map<const AudioSource*, int> _channelOf;
    // The source that last started on each channel; a channel that finished on its own keeps its
    // owner until another source takes it.
    std::vector<const AudioSource*> _ownerOf;
    // Touched by the audio thread only, once the device is open.
    SoftLimiter _limiter;
};

} // namespace host
