#pragma once

#include "host/AudioBus.hpp"
#include "host/Component.hpp"

#include <memory>

namespace host {

class AudioClip;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// An audio channel on a scene object: plays one clip with its settings through the application's
// `AudioDevice`. `isPlaying` follows the host clock: true from `Play` until the clip's length of
// unscaled time has passed, for ever while looping, false after `Stop`. Disabling the source stops it;
// with `playOnAwake` an enabled source with a clip starts playing when it is awoken.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }

    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // 0 (most important) to 256.
    int priority() const { return _priority; }
    void SetPriority(int priority);
    // 0 = flat, 1 = fully positional.
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    bool spatialize() const { return _spatialize; }
    void SetSpatialize(bool spatialize);
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);
    AudioRolloffMode rolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode);
    // The group whose volume the device multiplies in (`AudioDevice::SetBusVolume`).
    AudioBus bus() const { return _bus; }
    void SetBus(AudioBus bus);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // Starts the clip from the beginning; without a clip, or while not active and enabled, nothing
    // plays.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip (wrapped while looping); 0 when not playing.
    float time() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Notify();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _mute = false;
    bool _loop = false;
    int _priority = 128;
    float _spatialBlend = 0.0f;
    bool _spatialize = false;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    AudioBus _bus = AudioBus::Effects;
    bool _playOnAwake = true;
    bool _playing = false;
    double _playStartedAt = 0.0;
};

} // namespace host
