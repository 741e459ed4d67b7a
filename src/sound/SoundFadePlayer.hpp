#pragma once

#include "host/Component.hpp"
#include "sound/AudioClipInfo.hpp"

#include <optional>
#include <string>

namespace host {
class AudioSource;
}

// One piece of music with its own channel, faded in and out on game time. The music player
// (`BgmPlayer`) keeps one per music key, each on an object of its own, so that one piece can fade out
// while another fades in.
//
// States: idle (channel stopped), fading in, at its target, fading out. `Play` and `Stop` switch
// between fading in and fading out at any moment, from the channel's current volume. A `Play` while
// the channel still sounds (during a fade-out, say) turns the fade round on that channel instead of
// starting the clip again on a second one, so one piece of music never sounds twice.
//
// Lifecycle contract: made by the music player on an object that already carries the channel; the
// channel is taken on the first `Play`. Fades advance in `Update`. The volume event (`AudioCtrl`) sets
// `volumeRate` and the channel directly when the music volume changes. Not copied with its object.
class SoundFadePlayer : public host::Component {
public:
    SoundFadePlayer() = default;
    SoundFadePlayer(const SoundFadePlayer&) = delete;

    void Play(const std::string& key);
    void Play();
    // Fades out; with the channel muted (sound off) the channel stops at once.
    void Stop();

    // The channel; absent before the first `Play`.
    host::AudioSource* AudioSource() const { return _audioSource; }
    const std::string& audioKey() const { return _audioKey; }

    // Recorded from the music player's call.
    float fadeInTime = 1.0f;
    float fadeOutTime = 1.0f;
    // The volume the fade-in aims at: the entry's factor times the music volume.
    float volumeRate = 1.0f;
    // The catalogue entry's own volume factor.
    float curVolumeRate = 1.0f;
    bool isFadeIn = false;
    bool isFadeOut = false;
    // Fade speed in volume units per second.
    float fadeValue = 0.0f;

protected:
    void Update() override;

private:
    std::string _audioKey;
    std::optional<AudioClipInfo> _audioClipInfo;
    host::AudioSource* _audioSource = nullptr;
};
