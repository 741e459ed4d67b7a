#pragma once

#include "sound/AudioType.hpp"
#include "util/ActionParams.hpp"
#include "util/BaseObject.hpp"

#include <vector>

namespace host {
class AudioSource;
}

// The sound manager's helper on every scene object it plays sounds on: it remembers each channel it
// started with that channel's sound type, and follows the volume event (`ON_AUDIO_VOLUME_CTRL`, with
// the changed types and the new volume) so that channels already playing are muted, unmuted and
// re-levelled at once. On an object that carries a music fader, music volume changes go to the fader.
//
// Lifecycle contract: attached by `Play` the first time a channel of its object starts; listens to the
// volume event from its `Awake` for as long as it exists; when destroyed, `BaseObject` takes it off the
// bus and `Dispose` forgets the channels. Not copied with its object: a copy gets a control of its own
// when it first plays. Main loop only.
class AudioCtrl : public BaseObject {
public:
    AudioCtrl() = default;
    AudioCtrl(const AudioCtrl&) = delete;

    // Starts a configured channel: registers it with the control of its object (made when missing),
    // plays it and mutes it when `type` is muted. Nothing for a channel that is not active and enabled.
    static void Play(host::AudioSource* audioSource, AudioType type);

    // Registers the channel, or gives an already registered one its new type.
    void PlaySetting(host::AudioSource* audioSource, AudioType type);

    const std::vector<host::AudioSource*>& AudioSourceList() const { return _audioSourceList; }
    const std::vector<AudioType>& AudioTypeList() const { return _audioTypeList; }

protected:
    void Awake() override;
    void Dispose() override;

private:
    void OnVolumeCtrl(const ActionParams::Args& args);
    ActionParams VolumeListener() { return ActionParams::Of<&AudioCtrl::OnVolumeCtrl>(this); }
    // Whether the registered channel is still one of the object's components. A channel can be
    // removed on its own; its pointer is then only compared, never followed.
    bool IsAlive(const host::AudioSource* audioSource) const;

    std::vector<host::AudioSource*> _audioSourceList;
    std::vector<AudioType> _audioTypeList;
};
