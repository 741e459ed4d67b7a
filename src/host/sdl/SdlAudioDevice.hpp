#pragma once

#include "host/AudioDevice.hpp"
#include "host/SoftLimiter.hpp"
#include "host/sdl/SdlClipStream.hpp"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace host {

class AudioClip;

// Plays audio sources through SDL2_mixer: each playing source holds one mixer channel with its volume
// times its bus's (silent when muted), its loop flag, and -- for positional sources -- a pan from its x
// position on the screen. Short clips (WAV or Ogg Vorbis) are decoded by the host's own decoders and
// turned into the output's format once per path, when they first play, and kept. A long Ogg Vorbis
// clip (music: a minute of it takes 20 MB decoded) is streamed instead: each source playing it reads
// the clip's file through a stream of its own, which the mixer's last step decodes and adds in as it
// plays, and which goes when the source stops. Whether a source plays is decided by the host clock,
// not by the mixer, so the game behaves the same without a sound card. The mixer works in floating
// point, where a sum of loud sounds may pass full scale; the soft limiter brings every mixed buffer
// back under it before it reaches the speakers.
//
// Lifecycle: `Open` opens the default output; the device closes it when destroyed, after halting
// every channel. Main loop only.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int INITIAL_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;
    // Ogg Vorbis clips at least this long stream: the music, and the few effects this long (the round's
    // titles), which play once in a while and would each hold a megabyte decoded. Shorter ones, the
    // effects a tap plays, take a millisecond to decode when they first play and are kept.
    static constexpr float STREAM_SECONDS = 2.0f;

    // Null, with one log line, when there is no usable output.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Changed(const AudioSource& source) override;
    void Release(const AudioSource& source) override;

    // The bytes of decoded samples held: every kept clip's and every stream's.
    std::size_t decodedBytes() const;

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
    // What a source sounds at on each side: its volume, and for positional sources a pan from its x
    // position on the screen (255 full, 0 silent on that side, as the mixer's panning takes them).
    struct Levels {
        float volume = 0.0f;
        std::uint8_t left = 255;
        std::uint8_t right = 255;
    };

    static Converted Convert(const AudioClip& clip, const Format& format);
    // The mixer's last step, on the audio thread: the streams are added in, then limited.
    static void FinishMix(void* device, std::uint8_t* stream, int bytes);
    Levels LevelsOf(const AudioSource& source) const;
    Mix_Chunk* Chunk(const AudioClip& clip);
    // Starts a stream for the source; false when its clip does not stream.
    bool PlayStream(const AudioSource& source);
    void Apply(int channel, const AudioSource& source) const;
    void Apply(SdlClipStream& stream, const AudioSource& source) const;
    int StartChannel(Mix_Chunk* chunk, bool loop);
    // Takes the source's stream out of the mix and reports a clip that stopped damaged.
    void StopStream(const AudioSource& source);
    void Refuse(const AudioClip& clip, const std::string& reason);

    Format _format;
    // Null entries are clips that failed to load or stream; they are reported once.
    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    std::unordered_map<const AudioSource*, int> _channelOf;
    // Changed on the main loop only, under the lock, which the audio thread holds while it mixes.
    std::unordered_map<const AudioSource*, std::unique_ptr<SdlClipStream>> _streamOf;
    std::mutex _streamLock;
    // The source that last started on each channel; a channel that finished on its own keeps its
    // owner until another source takes it.
    std::vector<const AudioSource*> _ownerOf;
    // Touched by the audio thread only, once the device is open.
    SoftLimiter _limiter;
    // Whether the output takes floats, which the streams and the limiter work in.
    bool _floatOutput = false;
};

} // namespace host
