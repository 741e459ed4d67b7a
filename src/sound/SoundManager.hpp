#pragma once

#include "util/ServiceSingleton.hpp"
// The game's sound. Sections: singleton and set-up; settings; playing; music; volumes; catalogue.

#include "host/Component.hpp"
#include "host/Routine.hpp"
#include "host/Vector3.hpp"
#include "sound/AudioType.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioClipInfo;
class AudioDataBase;
class BgmPlayer;

namespace host {
class AudioSource;
class Object;
} // namespace host

// Plays every sound of the game by its catalogue key: configures a channel for the entry (music or
// effect, flat or positional, looped or not), applies the volume of the entry's type and the player's
// sound setting, and starts it. Turning sound off or on changes both volumes and tells every playing
// channel through the volume event. Music goes through the music player (`BgmPlayer`), which fades.
// A key that is not in the catalogue, or whose clip could not be loaded, plays nothing, makes
// nothing and reports nothing.
//
// Lifecycle contract: made on first use of `Instance()` (the manager placed in the scene, else a new
// object "SoundManager"), surviving scene changes, for the whole process. `Init` runs once, as the
// third service initialiser of the start-up (after the data manager's, which provides the stored sound
// setting): it attaches the music player. Whoever builds the main scene registers that step, and
// gives the loading curtain this manager's sound with it. Effects may be
// played before `Init`; music may not. The catalogue is the one set with `SetAudioDataBase`, else the
// one at `AUDIO_DATA_PATH`, loaded on first need. Main loop only.
class SoundManager : public ServiceSingleton<SoundManager, "SoundManager"> {
public:
    static constexpr const char* AUDIO_DATA_PATH = "Data/AudioDataBase";
    static constexpr float BGM_FADE_IN_TIME = 1.0f;
    static constexpr float BGM_FADE_OUT_TIME = 1.0f;
    // Temporary sound objects outlive their clip by this much, so that the clip's end is never cut.
    static constexpr float INSTANCE_EXTRA_LIFE_TIME = 0.1f;

    // --- Singleton and set-up ------------------------------------------------------------------
    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;

    // The catalogue, as an authored scene sets it on its manager.
    void SetAudioDataBase(std::shared_ptr<const AudioDataBase> audioDataBase);
    // Attaches the music player, loads the catalogue if none was set, waits one frame.
    host::Routine Init();

    // --- Settings (authored values may differ) -------------------------------------------------
    float spatialBlend = 0.95f;
    // Channel priorities: a lower number is more important.
    int priority3D = 128;
    int priority2D = 10;
    int priorityBGM = 5;
    float minDistance = 2.0f;
    float maxDistance = 40.0f;
    // The volume of each type, indexed by its value; 0 means muted.
    std::array<float, 2> isVolumeAarry{1.0f, 1.0f};

    // --- Playing ---------------------------------------------------------------------------------
    // Plays the key on an idle channel of the object (a new one when every channel is busy),
    // positional; music is never positional. The channel used, or absent.
    host::AudioSource* PlaySound(host::Object* object, const std::string& key);
    // The same, flat.
    host::AudioSource* PlayUISound(host::Object* object, const std::string& key);
    // Plays the key on the given channel, or, while that one is busy, on another of its object.
    void PlaySound(host::AudioSource* audioSource, const std::string& key, bool is3D);
    // Fire and forget: a flat sound on a temporary object that is gone once the clip has ended.
    void PlayUISoundInstance(const std::string& key);
    // Fire and forget, positional, at a point of the scene.
    void PlaySoundInstance(const std::string& key, host::Vector3 point);

    // --- Music -------------------------------------------------------------------------------------
    // Fades the music in (and a music still fading out back in); 1 s each way.
    void PlayBgm(const std::string& key);
    void StopBgm(const std::string& key);
    // Absent before `Init`.
    BgmPlayer* bgmPlayer() const { return _bgmPlayer; }

    // --- Volumes -----------------------------------------------------------------------------------
    // Both volumes to 0, every channel told, sound off stored in the progress record.
    void TurnOffSound();
    // Both volumes to 1, every channel told, sound on stored.
    void TurnOnSound();
    // Sets the volume of each listed type, then sends `ON_AUDIO_VOLUME_CTRL` with [types, volume].
    void SetVolume(const std::vector<AudioType>& audioTypes, float volume);
    // Sets both volumes without telling anyone.
    void SetInitVolume(float bgmVol, float fxVol);
    // Hands the player's music and effects volumes (the comfort settings) to the sound output, which
    // multiplies them into every channel of that kind on top of the volumes above; the mute setting
    // keeps its own meaning. `Init` applies them, and so does the settings popup on every change.
    static void ApplyComfortVolumes();
    float GetVolume(AudioType type) const { return isVolumeAarry[Index(type)]; }
    bool GetIsMute(AudioType type) const { return GetVolume(type) == 0.0f; }

    // --- Catalogue -------------------------------------------------------------------------------
    // The entry of the key, or absent. The pointer lives as long as the catalogue.
    const AudioClipInfo* GetAudioClipInfo(std::string_view key);
    // The entry exists and has a clip.
    static bool IsValidAudioClipInfo(const AudioClipInfo* audioClipInfo);

private:
    static std::size_t Index(AudioType type) { return static_cast<std::size_t>(type); }

    host::AudioSource* PlaySoundCreateSource(host::Object* object, const std::string& key, bool is3D);
    void PlayAudiosourceSound(host::AudioSource* audioSource, const AudioClipInfo& audioClipInfo, bool is3D);
    void SetAudioSource(host::AudioSource* audioSource, bool is3D, float volume, bool isLoop) const;
    // A temporary object for the key, destroyed after the clip; absent for a key that plays nothing.
    host::Object* CreateSoundInstance(const std::string& key, bool is3D, host::Vector3 point);
    // Sound stored as off and not yet applied: the first sound turns it off for everything.
    void ApplyStoredSoundSetting();
    void StoreSoundSetting(bool isOnSound);

    std::shared_ptr<const AudioDataBase> _audioDataBase;
    bool _audioDataBaseLoaded = false;
    BgmPlayer* _bgmPlayer = nullptr;
    // Both types, as sound off and on change them.
    static inline const std::vector<AudioType> audioTypes{AudioType::BGM, AudioType::FX};
};
