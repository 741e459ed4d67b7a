#pragma once

#include "content/ContentWorld.hpp"
#include "content/GameConstants.hpp"
#include "framework/DataManager.hpp"
#include "host/AudioClip.hpp"
#include "host/AudioSource.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "host/PreferenceStore.hpp"
#include "sound/AudioCtrl.hpp"
#include "sound/AudioDataBase.hpp"
#include "sound/BgmPlayer.hpp"
#include "sound/SoundFadePlayer.hpp"
#include "sound/SoundManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The content world (a fresh preference store, the generated content pack as the resource root), with
// a sound manager over a small catalogue of made-up clips whose lengths the tests know:
//   "fx"        effect, 2.0 s, factor 0.5      "fx_loop"  effect, looped, factor 0.8
//   "bgm_a"     music, looped, factor 0.6      "bgm_b"    music, looped, factor 0.7
//   "fx_no_clip" an entry whose clip could not be loaded
class SoundWorld : public ContentWorld {
protected:
    static constexpr float FX_LENGTH = 2.0f;

    static std::shared_ptr<const host::AudioClip> Clip(const std::string& name, float seconds) {
        constexpr int RATE = 1000;
        return std::make_shared<const host::AudioClip>(name, "", RATE, 1,
                                                       static_cast<std::uint64_t>(seconds * RATE));
    }

    static std::shared_ptr<const AudioDataBase> TestCatalogue() {
        auto catalogue = std::make_shared<AudioDataBase>();
        catalogue->AddData("fx", AudioClipInfo(Clip("tone", FX_LENGTH), 0.5f, AudioType::FX, false));
        catalogue->AddData("fx_loop", AudioClipInfo(Clip("tick", 0.5f), 0.8f, AudioType::FX, true));
        catalogue->AddData("bgm_a", AudioClipInfo(Clip("song_a", 8.0f), 0.6f, AudioType::BGM, true));
        catalogue->AddData("bgm_b", AudioClipInfo(Clip("song_b", 8.0f), 0.7f, AudioType::BGM, true));
        catalogue->AddData("fx_no_clip", AudioClipInfo(nullptr, 1.0f, AudioType::FX, false));
        return catalogue;
    }

    // The manager after its start-up, over the test catalogue or, with none, the shipped one.
    SoundManager* StartSound(std::shared_ptr<const AudioDataBase> catalogue = TestCatalogue()) {
        // The data manager exists in the game before any sound plays (the sound manager asks it for
        // the sound setting), so that object counts start from the same scene.
        content::DataManager::Instance();
        SoundManager* manager = SoundManager::Instance();
        if (catalogue) {
            manager->SetAudioDataBase(std::move(catalogue));
        }
        manager->StartCoroutine(manager->Init());
        Tick();
        return manager;
    }

    // The progress record as the data manager's start-up makes it, with the sound setting stored
    // beforehand.
    void StartRecord(bool isOnSound) {
        host::PreferenceStore::Instance().SetInt(content::GameConstants::DATA_ISONSOUND, isOnSound ? 1 : 0);
        content::DataManager* data = content::DataManager::Instance();
        data->StartCoroutine(data->Init());
        Tick();
        ASSERT_NE(data->UserData(), nullptr) << data->ContentError();
    }

    static int StoredSound() {
        return host::PreferenceStore::Instance().GetInt(content::GameConstants::DATA_ISONSOUND, -1);
    }

    static SoundFadePlayer* Fader(const std::string& key) {
        return SoundManager::Instance()->bgmPlayer()->GetSoundFadePlayer(key);
    }
    static host::AudioSource* MusicChannel(const std::string& key) {
        SoundFadePlayer* fader = Fader(key);
        return fader == nullptr ? nullptr : fader->AudioSource();
    }

    static std::vector<host::AudioSource*> Channels(const host::Object* object) {
        std::vector<host::AudioSource*> channels;
        for (std::size_t index = 0; index < object->ComponentCount(); ++index) {
            if (auto* channel = dynamic_cast<host::AudioSource*>(object->GetComponentAt(index))) {
                channels.push_back(channel);
            }
        }
        return channels;
    }

    static int PlayingChannels(const host::Object* object) {
        int playing = 0;
        for (const host::AudioSource* channel : Channels(object)) {
            playing += channel->isPlaying() ? 1 : 0;
        }
        return playing;
    }

    void Tick(int frames = 1) { _world->TickFrames(frames); }
    // Frames of `seconds` at 60 Hz.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
};
