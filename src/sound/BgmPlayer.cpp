/*
 * Maps each music key to one fader and leaves the fading to it. Play creates the fader on first
 * use and reuses it later, while Stop only looks it up.
 */
#include "sound/BgmPlayer.hpp"

#include "host/AudioSource.hpp"
#include "host/Object.hpp"
#include "sound/SoundFadePlayer.hpp"
#include "sound/SoundManager.hpp"

void BgmPlayer::Play(const std::string& key, float fadeInTime, float fadeOutTime) {
    SoundFadePlayer* fader = GetSoundFadePlayer(key);
    if (fader == nullptr) {
        SoundManager* manager = SoundManager::Instance();
        // Checked before anything is created, so an unknown key leaves no empty child object or
        // map entry behind.
        if (!manager->IsValidAudioClipInfo(manager->GetAudioClipInfo(key))) {
            return;
        }
        host::Object* music = host::Object::Create("BGM_" + key, gameObject());
        music->AddComponent<host::AudioSource>()->SetPlayOnAwake(false);
        fader = music->AddComponent<SoundFadePlayer>();
        _soundFadePlayerDic.emplace(key, fader);
    }
    fader->fadeInTime = fadeInTime;
    fader->fadeOutTime = fadeOutTime;
    // Enabled before playing, because the fade advances in the fader's Update.
    fader->SetEnabled(true);
    fader->Play(key);
}

void BgmPlayer::Stop(const std::string& key) {
    if (SoundFadePlayer* fader = GetSoundFadePlayer(key)) {
        fader->Stop();
    }
}

SoundFadePlayer* BgmPlayer::GetSoundFadePlayer(const std::string& key) const {
    const auto found = _soundFadePlayerDic.find(key);
    return found == _soundFadePlayerDic.end() ? nullptr : found->second;
}
