/*
 * Drives the sound manager through its public calls over the small test catalogue and checks what
 * reaches the audio channels. Each test starts the manager, plays by key, advances 60 Hz frames,
 * then reads volume, mute, loop and play state from the channels, or counts objects and
 * components. The manager, the preference store and the data manager are reached as shared
 * instances, so stored settings must be written before the manager starts or plays. Time moves
 * only when a test ticks, which lets clip ends, fades and the removal of temporary objects be
 * checked to the frame.
 */
#include "SoundWorld.hpp"

#include "content/ComfortSettings.hpp"
#include "framework/LoadingScreen.hpp"
#include "framework/StateManager.hpp"
#include "host/AudioDevice.hpp"
#include "host/NullAudioDevice.hpp"
#include "scenes/MainScene.hpp"

#include <functional>

namespace {

class SoundManagerTest : public SoundWorld {
protected:
    // Sound on, the manager started, "bgm_a" faded in and "fx_loop" playing.
    struct Playing {
        SoundManager* manager;
        // Null when the music player has no fader for the key, so tests assert it before reading
        // from it.
        host::AudioSource* music;
        host::AudioSource* effect;
    };
    // The sound setting is stored first because the manager asks the data manager for it. The 1.5
    // seconds, 90 frames, give the music time to fade in to about its factor of 0.6; the effect
    // has to loop, since its clip lasts only half a second.
    Playing PlayMusicAndEffect() {
        StartRecord(true);
        SoundManager* manager = StartSound();
        manager->PlayBgm("bgm_a");
        host::AudioSource* effect = manager->PlayUISound(host::Object::Create("Warning"), "fx_loop");
        Tick(Frames(1.5));
        return {manager, MusicChannel("bgm_a"), effect};
    }
};

// --- Missing keys ----------------------------------------------------------------------------------

TEST_F(SoundManagerTest, KeysThatPlayNothingCreateNothingWithAnyOperation) {
    auto device = std::make_unique<host::NullAudioDevice>();
    // The application takes ownership of the device, so this plain pointer is kept to read its
    // play count afterwards.
    host::NullAudioDevice* plays = device.get();
    _world->app().SetAudioDevice(std::move(device));
    SoundManager* manager = StartSound();
    host::Object* target = host::Object::Create("Target");
    // Made before the counts are taken, so that the operation which needs a given channel has one
    // without changing the number of components.
    host::AudioSource* idle = target->AddComponent<host::AudioSource>();

    // The name only labels a failure. The callables capture the locals by reference and so must
    // not outlive this test.
    struct Operation {
        const char* name;
        std::function<void(const std::string&)> play;
    };
    // The two calls that hand back a channel are also checked for null; the others are judged only
    // by the counts taken around them.
    const std::vector<Operation> operations = {
        {"PlaySound(object)",
         [&](const std::string& key) { EXPECT_EQ(manager->PlaySound(target, key), nullptr); }},
        {"PlayUISound",
         [&](const std::string& key) { EXPECT_EQ(manager->PlayUISound(target, key), nullptr); }},
        {"PlaySound(channel)", [&](const std::string& key) { manager->PlaySound(idle, key, false); }},
        {"PlayUISoundInstance", [&](const std::string& key) { manager->PlayUISoundInstance(key); }},
        {"PlaySoundInstance",
         [&](const std::string& key) {
             manager->PlaySoundInstance(key, {1.0f, 2.0f, 0.0f});
         }},
        {"PlayBgm", [&](const std::string& key) { manager->PlayBgm(key); }},
    };
    // Covers a key that is not in the catalogue, one that differs from "fx" only in case, and one
    // whose entry exists but has no clip.
    for (const char* key : {"no_such_key", "FX", "fx_no_clip", ""}) {
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(operation.name) + " of \"" + key + "\"");
            // Counted anew for each operation, so a leftover object is blamed on the call that
            // made it and not on the ones after it.
            const std::size_t live = host::Object::LiveCount();
            const std::size_t components = target->ComponentCount();
            operation.play(key);
            // A frame passes before counting, so that anything a call sets going for later has a
            // chance to show up.
            Tick();
            EXPECT_EQ(host::Object::LiveCount(), live);
            EXPECT_EQ(target->ComponentCount(), components);
            // A running total rather than a difference: no operation so far may have reached the
            // device.
            EXPECT_EQ(plays->plays(), 0U);
        }
    }
    EXPECT_FALSE(idle->isPlaying());
    EXPECT_EQ(idle->clip(), nullptr);
}

// --- Channel settings ------------------------------------------------------------------------------

TEST_F(SoundManagerTest, ChannelSettingsFollowTypeAndPositionalFlag) {
    SoundManager* manager = StartSound();
    // Expected channel state for one key played one way. The volume equals the entry's own factor
    // because both type volumes are still at 1: "fx" gives 1 x 0.5 = 0.5.
    struct Case {
        const char* key;
        bool positional;
        float spatialBlend;
        bool spatialize;
        int priority;
        float volume;
        bool loop;
    };
    // Music is never positional and always has the music priority, even when asked for positional.
    const Case cases[] = {
        {"fx", true, 0.95f, true, 128, 0.5f, false},     {"fx", false, 0.0f, false, 10, 0.5f, false},
        {"fx_loop", false, 0.0f, false, 10, 0.8f, true}, {"bgm_a", true, 0.0f, false, 5, 0.6f, true},
        {"bgm_a", false, 0.0f, false, 5, 0.6f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.positional ? " positional" : " flat"));
        // A fresh object for each case, so that its control lists exactly one channel and no idle
        // channel from an earlier case is reused.
        host::Object* object = host::Object::Create("Player");
        host::AudioSource* channel =
            c.positional ? manager->PlaySound(object, c.key) : manager->PlayUISound(object, c.key);
        ASSERT_NE(channel, nullptr);
        EXPECT_EQ(channel->gameObject(), object);
        EXPECT_TRUE(channel->isPlaying());
        EXPECT_FLOAT_EQ(channel->spatialBlend(), c.spatialBlend);
        EXPECT_EQ(channel->spatialize(), c.spatialize);
        EXPECT_EQ(channel->priority(), c.priority);
        EXPECT_FLOAT_EQ(channel->volume(), c.volume);
        EXPECT_EQ(channel->loop(), c.loop);
        EXPECT_FALSE(channel->playOnAwake());
        EXPECT_FALSE(channel->mute());
        // The distances and the rolloff are the same for flat and positional sounds; only blend,
        // spatialize and priority tell the two apart.
        EXPECT_FLOAT_EQ(channel->minDistance(), 2.0f);
        EXPECT_FLOAT_EQ(channel->maxDistance(), 40.0f);
        EXPECT_EQ(channel->rolloffMode(), host::AudioRolloffMode::Logarithmic);
        const AudioCtrl* control = object->GetComponent<AudioCtrl>();
        ASSERT_NE(control, nullptr);
        ASSERT_EQ(control->AudioSourceList().size(), 1U);
        EXPECT_EQ(control->AudioSourceList()[0], channel);
    }
}

TEST_F(SoundManagerTest, BusyObjectsGetAnotherChannelAndIdleOnesAreReused) {
    SoundManager* manager = StartSound();
    host::Object* object = host::Object::Create("Board");

    host::AudioSource* first = manager->PlayUISound(object, "fx");
    host::AudioSource* second = manager->PlayUISound(object, "fx");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());

    // A given channel that is busy hands the sound on to another channel of its object.
    manager->PlaySound(first, "fx_loop", false);
    EXPECT_EQ(Channels(object).size(), 3U);
    // Still not looping, which shows that the busy channel kept its own clip and the looped sound
    // went to the third one.
    EXPECT_FALSE(first->loop());

    // Once the clip has ended its channel is idle again and is taken before a new one is made.
    Tick(Frames(FX_LENGTH));
    EXPECT_FALSE(first->isPlaying());
    // Both "fx" channels ended after 120 frames while the looped one plays on. The first idle
    // channel is taken here, which leaves the second idle for the direct call below.
    EXPECT_EQ(manager->PlayUISound(object, "fx"), first);
    manager->PlaySound(second, "fx_loop", false);
    EXPECT_TRUE(second->loop());
    EXPECT_EQ(Channels(object).size(), 3U);
    // The control's list must agree with the components on the object, so reuse may not enter a
    // channel twice.
    EXPECT_EQ(object->GetComponent<AudioCtrl>()->AudioSourceList().size(), 3U);
}

// --- Temporary sound objects -----------------------------------------------------------------------

TEST_F(SoundManagerTest, TemporaryObjectLivesForTheClipAndATenthOfASecond) {
    SoundManager* manager = StartSound();
    // Taken after the start-up, so that the manager's own objects are part of the baseline.
    const std::size_t live = host::Object::LiveCount();

    manager->PlayUISoundInstance("fx");
    // The temporary object carries the name of the clip, "tone", and not the catalogue key "fx".
    host::Object* flat = host::Object::FindInScene("tone");
    ASSERT_NE(flat, nullptr);
    ASSERT_EQ(Channels(flat).size(), 1U);
    EXPECT_TRUE(Channels(flat)[0]->isPlaying());
    EXPECT_FLOAT_EQ(Channels(flat)[0]->spatialBlend(), 0.0f);

    // Clip and tail last 2.0 + 0.1 seconds, 126 frames. After 125 the object must still be there,
    // and the single frame that follows must remove it.
    Tick(Frames(FX_LENGTH + 0.1) - 1);
    EXPECT_NE(host::Object::FindInScene("tone"), nullptr);
    Tick();
    EXPECT_EQ(host::Object::FindInScene("tone"), nullptr);
    EXPECT_EQ(host::Object::LiveCount(), live);
}

TEST_F(SoundManagerTest, PositionalTemporaryObjectStandsAtItsPoint) {
    SoundManager* manager = StartSound();
    manager->PlaySoundInstance("fx", {3.0f, -4.0f, 0.0f});
    host::Object* object = host::Object::FindInScene("tone");
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->position().x, 3.0f);
    EXPECT_FLOAT_EQ(object->position().y, -4.0f);
    ASSERT_EQ(Channels(object).size(), 1U);
    // A positional sound gets the same blend and priority on a temporary object as on a given one.
    EXPECT_FLOAT_EQ(Channels(object)[0]->spatialBlend(), 0.95f);
    EXPECT_EQ(Channels(object)[0]->priority(), 128);
}

// --- Volumes and the sound setting -----------------------------------------------------------------

TEST_F(SoundManagerTest, StoredSoundOffMutesTheFirstSoundAndBothVolumes) {
    StartRecord(false);
    SoundManager* manager = StartSound();
    // The start-up alone leaves the volume at 1; the stored "off" takes effect with the first
    // sound played, as the checks below show.
    EXPECT_FLOAT_EQ(manager->GetVolume(AudioType::BGM), 1.0f);

    host::AudioSource* channel = manager->PlayUISound(host::Object::Create("Button"), "fx");
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->mute());
    EXPECT_FLOAT_EQ(channel->volume(), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetVolume(AudioType::BGM), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetVolume(AudioType::FX), 0.0f);
    EXPECT_TRUE(manager->GetIsMute(AudioType::FX));
    // Applying the stored setting must not write it back as on.
    EXPECT_EQ(StoredSound(), 0);
}

TEST_F(SoundManagerTest, TurningSoundOffAndOnReachesPlayingMusicAndEffects) {
    const auto [manager, music, effect] = PlayMusicAndEffect();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->isPlaying());
    // The tolerance allows for a fade that is not exactly at its end; after the switch is turned
    // on again the value is checked exactly.
    EXPECT_NEAR(music->volume(), 0.6f, 0.02f);

    manager->TurnOffSound();
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(effect->mute());
    EXPECT_EQ(StoredSound(), 0);

    manager->TurnOnSound();
    EXPECT_FALSE(music->mute());
    EXPECT_FALSE(effect->mute());
    // The fader's own rate and the channel must agree after the switch, or the next fade would
    // start from a different level than the one heard.
    EXPECT_FLOAT_EQ(music->volume(), Fader("bgm_a")->curVolumeRate);
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
    // The event's volume itself, not the entry's factor of 0.8.
    EXPECT_FLOAT_EQ(effect->volume(), 1.0f);
    EXPECT_EQ(StoredSound(), 1);
}

TEST_F(SoundManagerTest, ComfortVolumesReachTheOutputOfEachKindAndLeaveMuteAsItWas) {
    // Stored before the manager starts, so that the first sounds already come out scaled. The
    // settings are percentages: 30 becomes a factor of 0.3.
    host::PreferenceStore::Instance().SetInt(content::ComfortSettings::KEY_MUSIC_VOLUME, 30);
    host::PreferenceStore::Instance().SetInt(content::ComfortSettings::KEY_EFFECTS_VOLUME, 70);
    const auto [manager, music, effect] = PlayMusicAndEffect();
    ASSERT_NE(music, nullptr);
    const host::AudioDevice& device = _world->app().audioDevice();
    EXPECT_EQ(music->bus(), host::AudioBus::Music);
    EXPECT_EQ(effect->bus(), host::AudioBus::Effects);
    EXPECT_NEAR(device.OutputVolume(*music), music->volume() * 0.3f, 1e-5f);
    // The channel volume 0.8 comes from the entry's factor, and the effects setting scales it to
    // 0.56 at the output without changing the channel itself.
    EXPECT_NEAR(device.OutputVolume(*effect), 0.8f * 0.7f, 1e-5f);

    // The sound switch mutes and unmutes on top of them; the game's own volumes are as before.
    manager->TurnOffSound();
    EXPECT_FLOAT_EQ(device.OutputVolume(*music), 0.0f);
    EXPECT_FLOAT_EQ(device.OutputVolume(*effect), 0.0f);
    manager->TurnOnSound();
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
    EXPECT_NEAR(device.OutputVolume(*music), 0.6f * 0.3f, 1e-5f);

    // Music turned right down silences the music only, without counting as sound off.
    content::ComfortSettings::SetMusicVolume(0);
    SoundManager::ApplyComfortVolumes();
    EXPECT_FLOAT_EQ(device.OutputVolume(*music), 0.0f);
    // The effect's channel has stood at 1 since the sound was turned back on, so its output is 1 x
    // 0.7 and no longer 0.56.
    EXPECT_NEAR(device.OutputVolume(*effect), 0.7f, 1e-5f);
    EXPECT_FALSE(manager->GetIsMute(AudioType::BGM));
    EXPECT_FALSE(music->mute());
    EXPECT_EQ(StoredSound(), 1);
}

TEST_F(SoundManagerTest, VolumeEventReachesOnlyChannelsOfTheListedTypes) {
    SoundManager* manager = StartSound();
    // Both types share one object, so the event has to choose by the type of each channel and not
    // by the object.
    host::Object* object = host::Object::Create("Mixed");
    host::AudioSource* effect = manager->PlayUISound(object, "fx_loop");
    host::AudioSource* music = manager->PlayUISound(object, "bgm_a");

    manager->SetVolume({AudioType::FX}, 0.0f);
    EXPECT_TRUE(effect->mute());
    EXPECT_FALSE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
    EXPECT_FLOAT_EQ(manager->GetVolume(AudioType::BGM), 1.0f);

    // Without notification nothing that plays changes, but the next sound takes the new volume.
    manager->SetInitVolume(0.5f, 0.25f);
    EXPECT_TRUE(effect->mute());
    // The second argument is the effects volume: 0.25 times the entry's factor 0.5 gives 0.125.
    // Taking the music's 0.5 by mistake would give 0.25.
    EXPECT_FLOAT_EQ(manager->PlayUISound(object, "fx")->volume(), 0.25f * 0.5f);
}

TEST_F(SoundManagerTest, AChannelRemovedOnItsOwnIsLeftAloneByTheVolumeEvent) {
    SoundManager* manager = StartSound();
    host::Object* object = host::Object::Create("Token");
    host::AudioSource* removed = manager->PlayUISound(object, "fx_loop");
    host::AudioSource* kept = manager->PlayUISound(object, "fx_loop");
    // Only the channel component goes; the object and its control stay, and the event still has to
    // reach the remaining channel. The pointer must not be used after this.
    host::Object::Destroy(removed);
    Tick();
    manager->TurnOffSound();
    EXPECT_TRUE(kept->mute());
}

// --- Start-up --------------------------------------------------------------------------------------

TEST_F(SoundManagerTest, InitJoinsTheStartUpAndGivesTheCurtainItsSound) {
    host::Object* managerObject = host::Object::Create("StateManager");
    // Set inactive before the state manager is added, since the test needs it only to collect the
    // initializer names.
    managerObject->SetActive(false);
    StateManager* stateManager = managerObject->AddComponent<StateManager>();
    MainScene::AddSoundInitializer(*stateManager);
    EXPECT_EQ(stateManager->serviceInitializerNames(), std::vector<std::string>{"SoundManager"});

    content::DataManager::Instance();
    // Runs the scene's own initializer in place of the fixture's helper, so no test catalogue is
    // set. The music player checked below exists once that has run.
    SoundManager::Instance()->StartCoroutine(MainScene::InitSound());
    Tick();
    ASSERT_NE(SoundManager::Instance()->bgmPlayer(), nullptr);
    host::Object* curtain = host::Object::Create("LoadingScreen");
    auto* loadingScreen = curtain->AddComponent<LoadingScreen>();
    loadingScreen->SetParts(host::Object::Create("Screen", curtain), host::Object::Create("Title", curtain),
                            host::Object::Create("Begin", curtain), host::Object::Create("Center", curtain),
                            host::Object::Create("End", curtain));
    loadingScreen->OnShow(1.0f, 0.1f);
    Tick(Frames(0.2));
    // Twelve frames into the show, the curtain's sound must stand in the scene as a temporary
    // object, found here by the constant's text as its name.
    EXPECT_NE(host::Object::FindInScene(content::GameConstants::FX_LOADING_SCREEN_APPEAR), nullptr);
}

} // namespace
