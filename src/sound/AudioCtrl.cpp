/*
 * Keeps channels and their sound types in two parallel lists matched by index. Play fills them
 * through PlaySetting, and OnVolumeCtrl reads them when the volume event arrives. A channel's
 * entry stays after the channel is removed, so the event handler asks IsAlive before it touches a
 * pointer.
 */
#include "sound/AudioCtrl.hpp"

#include "host/AudioSource.hpp"
#include "host/Object.hpp"
#include "sound/SoundFadePlayer.hpp"
#include "sound/SoundManager.hpp"
#include "util/EventPool.hpp"

#include <algorithm>
#include <any>
#include <cassert>

void AudioCtrl::Play(host::AudioSource* audioSource, AudioType type) {
    if (audioSource == nullptr || !audioSource->isActiveAndEnabled()) {
        return;
    }
    host::Object* object = audioSource->gameObject();
    AudioCtrl* control = object->GetComponent<AudioCtrl>();
    if (control == nullptr) {
        control = object->AddComponent<AudioCtrl>();
    }
    control->PlaySetting(audioSource, type);
    audioSource->Play();
    // Set on each play, so a reused channel takes the current mute state of its type rather than
    // keeping an old one.
    audioSource->SetMute(SoundManager::Instance()->GetIsMute(type));
}

void AudioCtrl::PlaySetting(host::AudioSource* audioSource, AudioType type) {
    const auto found = std::find(_audioSourceList.begin(), _audioSourceList.end(), audioSource);
    if (found != _audioSourceList.end()) {
        // The position in one list is the index in the other, so both must grow and be cleared
        // together.
        _audioTypeList[static_cast<std::size_t>(found - _audioSourceList.begin())] = type;
        return;
    }
    _audioSourceList.push_back(audioSource);
    _audioTypeList.push_back(type);
}

void AudioCtrl::Awake() {
    EventPool::Listen(GetInstanceID(), EventNames::ON_AUDIO_VOLUME_CTRL, VolumeListener());
}

void AudioCtrl::Dispose() {
    _audioSourceList.clear();
    _audioTypeList.clear();
    EventPool::Remove(GetInstanceID(), EventNames::ON_AUDIO_VOLUME_CTRL, VolumeListener());
}

// Looks for the address among the object's current components and follows the pointer only after a
// match, since a removed channel may leave a dangling address.
bool AudioCtrl::IsAlive(const host::AudioSource* audioSource) const {
    const host::Object* object = gameObject();
    for (std::size_t index = 0; index < object->ComponentCount(); ++index) {
        if (object->GetComponentAt(index) == audioSource) {
            return !audioSource->IsDestroyed();
        }
    }
    return false;
}

void AudioCtrl::OnVolumeCtrl(const ActionParams::Args& args) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a volume
    // sent as a double is rejected. The assert reports this in debug builds, and the test after it
    // protects builds without asserts.
    const auto* types = args.size() == 2 ? std::any_cast<std::vector<AudioType>>(&args[0]) : nullptr;
    const auto* volume = args.size() == 2 ? std::any_cast<float>(&args[1]) : nullptr;
    assert(types != nullptr && volume != nullptr && "the volume event carries [types, volume]");
    if (types == nullptr || volume == nullptr) {
        return;
    }
    const bool muted = *volume == 0.0f;

    // Music with a fader: the fader owns the music's level, so the change goes through it.
    SoundFadePlayer* fader = GetComponent<SoundFadePlayer>();
    if (fader != nullptr && !types->empty() && types->front() == AudioType::BGM) {
        // An event volume of 0.5 with an entry factor of 0.7 gives a target of 0.35.
        fader->volumeRate = *volume * fader->curVolumeRate;
        if (host::AudioSource* channel = fader->AudioSource()) {
            channel->SetMute(muted);
            channel->SetVolume(fader->volumeRate);
        }
        // Returning here keeps the loop below from replacing the scaled level with the bare event
        // volume.
        return;
    }

    for (std::size_t index = 0; index < _audioSourceList.size(); ++index) {
        host::AudioSource* channel = _audioSourceList[index];
        if (std::find(types->begin(), types->end(), _audioTypeList[index]) == types->end() ||
            !IsAlive(channel)) {
            continue;
        }
        channel->SetMute(muted);
        // The event's volume itself: the next play of the channel applies the entry's factor again.
        channel->SetVolume(*volume);
    }
}
