/*
 * Takes over the clip pointer with its playback settings, and checks for an absent clip before
 * asking for its length.
 */
#include "sound/AudioClipInfo.hpp"

#include "host/AudioClip.hpp"

#include <utility>

AudioClipInfo::AudioClipInfo(std::shared_ptr<const host::AudioClip> clip, float volumeRate,
                             AudioType audioType, bool isLoop)
    : _isLoop(isLoop), _volumeRate(volumeRate), _clip(std::move(clip)), _type(audioType) {}

float AudioClipInfo::length() const {
    return _clip ? _clip->Length() : 0.0f;
}
