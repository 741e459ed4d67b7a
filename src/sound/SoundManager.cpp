/*
 * Plays catalogue sounds on scene objects and keeps the volume of each sound type. The effect and
 * interface calls look up the key, pick or make a channel and meet in `PlayAudiosourceSound`,
 * which configures the channel and passes it to `AudioCtrl` to start. Music requests go to the
 * music player instead, which `Init` must have attached first. Turning sound on or off writes the
 * shared volume array, sends the volume event and stores the choice in the progress record.
 */
#include "sound/SoundManager.hpp"

#include "content/ComfortSettings.hpp"
#include "content/UserData.hpp"
#include "host/Application.hpp"
#include "host/AudioClip.hpp"
#include "host/AudioSource.hpp"
#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/Wait.hpp"
#include "sound/AudioCtrl.hpp"
#include "sound/AudioDataBase.hpp"
#include "sound/BgmPlayer.hpp"
#include "util/EventPool.hpp"

#include <any>
#include <cassert>

namespace {

// The progress record, once the data manager has made it.
content::UserData* ProgressRecord() {
    // Asked for again at each use, as the record may appear only after the first sounds; callers
    // must handle null.
    return content::UserData::Current();
}

} // namespace

// --- Singleton and set-up --------------------------------------------------------------------------

void SoundManager::SetAudioDataBase(std::shared_ptr<const AudioDataBase> audioDataBase) {
    _audioDataBase = std::move(audioDataBase);
    // Set even for a null catalogue. Passing null therefore leaves the manager without sounds
    // instead of falling back to `AUDIO_DATA_PATH`.
    _audioDataBaseLoaded = true;
}

host::Routine SoundManager::Init() {
    // A repeated `Init` keeps the existing player, and with it the faders of music already
    // playing.
    if (_bgmPlayer == nullptr) {
        _bgmPlayer = gameObject()->AddComponent<BgmPlayer>();
    }
    // Loaded now so that the first sound of the game does not pay for the catalogue.
    GetAudioClipInfo({});
    ApplyComfortVolumes();
    co_await host::WaitForNextFrame();
}

// --- Playing -------------------------------------------------------------------------------------

host::AudioSource* SoundManager::PlaySound(host::Object* object, const std::string& key) {
    return PlaySoundCreateSource(object, key, true);
}

host::AudioSource* SoundManager::PlayUISound(host::Object* object, const std::string& key) {
    return PlaySoundCreateSource(object, key, false);
}

void SoundManager::PlaySound(host::AudioSource* audioSource, const std::string& key, bool is3D) {
    if (audioSource == nullptr || audioSource->IsDestroyed()) {
        return;
    }
    // A busy channel is not interrupted. The search over its object then takes another idle
    // channel or adds one, and this call does not report which.
    if (audioSource->isPlaying()) {
        PlaySoundCreateSource(audioSource->gameObject(), key, is3D);
        return;
    }
    const AudioClipInfo* info = GetAudioClipInfo(key);
    if (IsValidAudioClipInfo(info)) {
        PlayAudiosourceSound(audioSource, *info, is3D);
    }
}

void SoundManager::PlayUISoundInstance(const std::string& key) {
    CreateSoundInstance(key, false, {});
}

void SoundManager::PlaySoundInstance(const std::string& key, host::Vector3 point) {
    CreateSoundInstance(key, true, point);
}

host::Object* SoundManager::CreateSoundInstance(const std::string& key, bool is3D, host::Vector3 point) {
    const AudioClipInfo* info = GetAudioClipInfo(key);
    // Checked before the object is created, so a key that plays nothing leaves no empty object in
    // the scene.
    if (!IsValidAudioClipInfo(info)) {
        return nullptr;
    }
    host::Object* object = host::Object::Create(info->Clip()->Name());
    if (is3D) {
        object->SetPosition(point);
    }
    PlaySoundCreateSource(object, key, is3D);
    // The delay covers one pass of the clip, for looped entries too: a 2 s clip has its object
    // destroyed after 2.1 s.
    host::Object::Destroy(object, info->length() + INSTANCE_EXTRA_LIFE_TIME);
    return object;
}

host::AudioSource* SoundManager::PlaySoundCreateSource(host::Object* object, const std::string& key,
                                                       bool is3D) {
    const AudioClipInfo* info = GetAudioClipInfo(key);
    if (!IsValidAudioClipInfo(info) || object == nullptr || object->IsDestroyed()) {
        return nullptr;
    }
    host::AudioSource* idle = nullptr;
    // Stops at the first idle channel. Channels are reused, so an object gains a new one only when
    // all are busy: three overlapping sounds need three, and a fourth played after one has ended
    // adds none.
    for (std::size_t index = 0; index < object->ComponentCount() && idle == nullptr; ++index) {
        auto* channel = dynamic_cast<host::AudioSource*>(object->GetComponentAt(index));
        if (channel != nullptr && !channel->IsDestroyed() && !channel->isPlaying()) {
            idle = channel;
        }
    }
    if (idle == nullptr) {
        idle = object->AddComponent<host::AudioSource>();
    }
    PlayAudiosourceSound(idle, *info, is3D);
    return idle;
}

void SoundManager::PlayAudiosourceSound(host::AudioSource* audioSource, const AudioClipInfo& audioClipInfo,
                                        bool is3D) {
    if (audioSource == nullptr || audioSource->IsDestroyed()) {
        return;
    }
    // Must run before the volume is read below. With sound stored as off and the volumes still at
    // 1, an entry of factor 0.7 would otherwise start at 0.7 instead of 0.
    ApplyStoredSoundSetting();
    if (audioClipInfo.Clip()) {
        audioSource->SetClip(audioClipInfo.Clip());
    }
    const AudioType type = audioClipInfo.Type();
    audioSource->SetBus(type == AudioType::BGM ? host::AudioBus::Music : host::AudioBus::Effects);
    // An effects volume of 0.5 and an entry factor of 0.8 give 0.4. The comfort volume is left out
    // because the output bus multiplies it in; adding it here would count it twice.
    const float volume = GetVolume(type) * audioClipInfo.VolumeRate();
    SetAudioSource(audioSource, is3D && type == AudioType::FX, volume, audioClipInfo.IsLoop());
    // Has to follow `SetAudioSource`, which writes the flat priority for music and would replace
    // this one.
    if (type == AudioType::BGM) {
        audioSource->SetPriority(priorityBGM);
    }
    // Comes last, since this starts the channel and the sound should begin with its settings
    // complete.
    AudioCtrl::Play(audioSource, type);
}

void SoundManager::ApplyComfortVolumes() {
    constexpr float FULL = content::ComfortSettings::MAX_VOLUME;
    host::AudioDevice& device = host::Application::Current().audioDevice();
    // Dividing by the maximum maps the setting to a bus factor: the full setting gives 1, half of
    // it 0.5.
    device.SetBusVolume(host::AudioBus::Music,
                        static_cast<float>(content::ComfortSettings::MusicVolume()) / FULL);
    device.SetBusVolume(host::AudioBus::Effects,
                        static_cast<float>(content::ComfortSettings::EffectsVolume()) / FULL);
}

void SoundManager::SetAudioSource(host::AudioSource* audioSource, bool is3D, float volume,
                                  bool isLoop) const {
    // Every property is written on each play, because a reused channel still carries the last
    // sound's values, such as its loop flag or positional blend.
    audioSource->SetSpatialBlend(is3D ? spatialBlend : 0.0f);
    audioSource->SetSpatialize(is3D);
    audioSource->SetPriority(is3D ? priority3D : priority2D);
    audioSource->SetVolume(volume);
    audioSource->SetLoop(isLoop);
    audioSource->SetPlayOnAwake(false);
    audioSource->SetMinDistance(minDistance);
    audioSource->SetMaxDistance(maxDistance);
    audioSource->SetRolloffMode(host::AudioRolloffMode::Logarithmic);
    // `AudioCtrl::Play` ignores a disabled channel, so a reused one has to be enabled before it
    // gets there.
    audioSource->SetEnabled(true);
}

// --- Music ---------------------------------------------------------------------------------------

void SoundManager::PlayBgm(const std::string& key) {
    assert(_bgmPlayer != nullptr && "SoundManager: music before Init");
    // With asserts compiled out, music requested before `Init` is dropped here rather than
    // following a null pointer.
    if (_bgmPlayer != nullptr) {
        _bgmPlayer->Play(key, BGM_FADE_IN_TIME, BGM_FADE_OUT_TIME);
    }
}

void SoundManager::StopBgm(const std::string& key) {
    assert(_bgmPlayer != nullptr && "SoundManager: music before Init");
    if (_bgmPlayer != nullptr) {
        _bgmPlayer->Stop(key);
    }
}

// --- Volumes -------------------------------------------------------------------------------------

void SoundManager::TurnOffSound() {
    SetVolume(audioTypes, 0.0f);
    StoreSoundSetting(false);
}

void SoundManager::TurnOnSound() {
    SetVolume(audioTypes, 1.0f);
    StoreSoundSetting(true);
}

void SoundManager::SetVolume(const std::vector<AudioType>& audioTypes, float volume) {
    for (const AudioType type : audioTypes) {
        // Written before the event goes out, so a listener calling `GetVolume` already sees the
        // new value. The parameter hides the static `audioTypes` member, so only the listed types
        // change.
        isVolumeAarry[Index(type)] = volume;
    }
    // Listeners unpack by position and exact type: first a `std::vector<AudioType>`, then a
    // `float`. Changing either here means changing `AudioCtrl::OnVolumeCtrl` as well.
    EventPool::Send(EventNames::ON_AUDIO_VOLUME_CTRL, {std::any(audioTypes), std::any(volume)});
}

void SoundManager::SetInitVolume(float bgmVol, float fxVol) {
    // No event is sent, so this does not itself re-level channels already playing. If sound is
    // stored as off, a non-zero value lasts only until the next sound, which applies the stored
    // setting again.
    isVolumeAarry[Index(AudioType::BGM)] = bgmVol;
    isVolumeAarry[Index(AudioType::FX)] = fxVol;
}

void SoundManager::ApplyStoredSoundSetting() {
    // Without a record the current volumes stand. Both types must be muted to skip the work:
    // volumes 0 and 1 with sound stored as off still lead to `TurnOffSound`.
    const content::UserData* record = ProgressRecord();
    // Once applied both volumes stay 0 until sound is turned on again, which stores sound on; so the
    // setting is applied once, not written again with every sound.
    if (record != nullptr && !record->IsOnSound() &&
        !(GetIsMute(AudioType::BGM) && GetIsMute(AudioType::FX))) {
        TurnOffSound();
    }
}

void SoundManager::StoreSoundSetting(bool isOnSound) {
    if (ProgressRecord() == nullptr) {
        // Before the data manager's start-up there is no record to keep the setting in.
        host::Debug::LogWarning(std::string("SoundManager: sound turned ") + (isOnSound ? "on" : "off") +
                                " before the progress record exists; the setting is not stored");
        // Only the storing is skipped; the volumes the caller has just set stay in force.
        return;
    }
    ProgressRecord()->SetOnSound(isOnSound);
}

// --- Catalogue -----------------------------------------------------------------------------------

const AudioClipInfo* SoundManager::GetAudioClipInfo(std::string_view key) {
    if (!_audioDataBaseLoaded) {
        // Set before loading, so a missing or malformed catalogue is tried and logged once instead
        // of at every lookup.
        _audioDataBaseLoaded = true;
        _audioDataBase = AudioDataBase::Load(AUDIO_DATA_PATH);
    }
    return _audioDataBase ? _audioDataBase->GetAudioClipInfo(key) : nullptr;
}

bool SoundManager::IsValidAudioClipInfo(const AudioClipInfo* audioClipInfo) {
    return audioClipInfo != nullptr && audioClipInfo->Clip() != nullptr;
}
