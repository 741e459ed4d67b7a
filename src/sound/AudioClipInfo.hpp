#pragma once

#include "sound/AudioType.hpp"

#include <memory>

namespace host {
class AudioClip;
}

// One catalogue entry's sound: the clip with how it is played.
class AudioClipInfo {
public:
    AudioClipInfo() = default;
    AudioClipInfo(std::shared_ptr<const host::AudioClip> clip, float volumeRate, AudioType audioType,
                  bool isLoop);

    bool IsLoop() const { return _isLoop; }
    // This clip's own volume factor, 0 to 1.
    float VolumeRate() const { return _volumeRate; }
    // Absent when the clip could not be loaded.
    const std::shared_ptr<const host::AudioClip>& Clip() const { return _clip; }
    AudioType Type() const { return _type; }
    // The clip's length in seconds; 0 without a clip.
    float length() const;

private:
    bool _isLoop = false;
    float _volumeRate = 1.0f;
    std::shared_ptr<const host::AudioClip> _clip;
    AudioType _type = AudioType::FX;
};
