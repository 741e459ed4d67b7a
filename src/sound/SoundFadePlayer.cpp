/*
 * Moves a music channel's volume a little each frame, up to a target or down to silence. Play and
 * Stop choose the direction through two flags and set the speed; Update applies them while the
 * channel is playing.
 */
#include "sound/SoundFadePlayer.hpp"

#include "host/AudioSource.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"
#include "sound/SoundManager.hpp"

void SoundFadePlayer::Play(const std::string& key) {
    _audioKey = key;
    Play();
}

void SoundFadePlayer::Play() {
    SoundManager* manager = SoundManager::Instance();
    if (_audioSource == nullptr) {
        _audioSource = GetComponent<host::AudioSource>();
        if (_audioSource == nullptr) {
            _audioSource = gameObject()->AddComponent<host::AudioSource>();
        }
        _audioSource->SetVolume(0.0f);
        _audioSource->SetPlayOnAwake(false);
    }
    if (!_audioClipInfo) {
        if (const AudioClipInfo* info = manager->GetAudioClipInfo(_audioKey)) {
            // Kept as a copy, so later plays need no new lookup and do not depend on the
            // catalogue's storage.
            _audioClipInfo = *info;
            volumeRate = curVolumeRate = info->VolumeRate();
        }
    }

    isFadeIn = true;
    isFadeOut = false;
    // Target and speed get the same value, so a rise from silence takes about one second. A factor
    // of 0.7 at music volume 0.5 gives 0.35 for both.
    volumeRate = fadeValue = curVolumeRate * manager->GetVolume(AudioType::BGM);
    if (_audioSource->isPlaying()) {
        // Still audible: the fade turns round from the current volume on the same channel.
        return;
    }
    manager->PlaySound(_audioSource, _audioKey, false);
    // Set after PlaySound so that the fade starts from silence whatever level that call left.
    _audioSource->SetVolume(0.0f);
}

void SoundFadePlayer::Stop() {
    if (_audioSource == nullptr) {
        return;
    }
    if (_audioSource->mute()) {
        _audioSource->Stop();
        isFadeIn = false;
        isFadeOut = false;
        return;
    }
    isFadeIn = false;
    isFadeOut = true;
    // The speed is the music volume without the entry's factor: at music volume 0.5, a channel at
    // 0.35 is silent after about 0.7 seconds.
    fadeValue = SoundManager::Instance()->GetVolume(AudioType::BGM);
}

void SoundFadePlayer::Update() {
    if (_audioSource == nullptr || !_audioSource->isPlaying()) {
        return;
    }
    // Scaling by frame time keeps the fade independent of frame rate: 0.02 seconds at speed 0.35
    // moves the volume by 0.007.
    const float step = host::Time::deltaTime() * fadeValue;
    const float volume = _audioSource->volume();
    if (isFadeIn) {
        if (volume <= volumeRate) {
            _audioSource->SetVolume(volume + step);
        }
    } else if (isFadeOut) {
        const float lowered = volume - step;
        // A channel already silent when its fade-out begins stops at once rather than never.
        if (lowered <= 0.0f) {
            _audioSource->Stop();
            isFadeOut = false;
        } else {
            _audioSource->SetVolume(lowered);
        }
    }
}
