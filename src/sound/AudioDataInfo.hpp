/*
 * Pairs a key with its sound; both are moved in at construction and handed out as const
 * references, without copying.
 */
#pragma once

#include "sound/AudioClipInfo.hpp"

#include <string>

// A keyed entry of the audio catalogue.
class AudioDataInfo {
public:
    AudioDataInfo(std::string key, AudioClipInfo audioClipInfo)
        : _key(std::move(key)), _audioClipInfo(std::move(audioClipInfo)) {}

    const std::string& Key() const { return _key; }
    const AudioClipInfo& audioClipInfo() const { return _audioClipInfo; }

private:
    std::string _key;
    AudioClipInfo _audioClipInfo;
};
