/*
 * Builds three scenes of test buttons that drive the advertising, sound and online services and
 * report on a status line. `BuildScreen` comes first in each builder: it makes the canvas, the
 * state and the state manager, and the builder then hangs its rows on the returned state. The
 * handlers look up the service singletons when a button is pressed, not while the scene is being
 * built, because the state manager starts those services later. They hold the state as a plain
 * pointer, so the state has to outlive them and the callbacks they hand on.
 */
#include "scenes/DeveloperScenes.hpp"

#include "buildinfo/BuildManager.hpp"
#include "content/GameConstants.hpp"
#include "framework/DataManager.hpp"
#include "framework/StateManager.hpp"
#include "host/Canvas.hpp"
#include "host/Object.hpp"
#include "host/SceneManager.hpp"
#include "scenes/DeveloperTestState.hpp"
#include "scenes/MainScene.hpp"
#include "services/AdmobAdType.hpp"
#include "services/AdmobData.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/CloudSaveCtrl.hpp"
#include "services/NetworkManager.hpp"
#include "sound/AudioDataBase.hpp"
#include "sound/SoundManager.hpp"

#include <memory>
#include <string>
#include <vector>

namespace {

using content::GameConstants;

// The scene's canvas, the test state on it and a state manager that starts the services and then
// shows that state.
DeveloperTestState* BuildScreen(const char* name, const std::string& title) {
    MainScene::InstallClickSound();
    host::Object* canvas = host::Object::Create("Canvas");
    canvas->AddComponent<host::Canvas>();
    DeveloperTestState* state = DeveloperTestState::Build(canvas, name, title);
    auto* manager = host::Object::Create("StateManager")->AddComponent<StateManager>();
    manager->SetStates({state});
    // The manager is given its start state by name, so this has to equal what `stateName()`
    // returns; both come from `name`, which `DeveloperTestState::Build` has stored in the state.
    manager->SetStartStateName(name);
    MainScene::AddServiceInitializers(*manager);
    return state;
}

// Looked up afresh at each use, so no handler keeps a pointer from before the services started.
// Callers use the result directly, which requires the manager to exist by then.
NetworkManager* Network() {
    return NetworkManager::Instance();
}

// The status once a full-screen advert has ended: for a placement "A" it gives "A closed" when the
// advert was shown and "A not shown" otherwise.
std::string Closed(const std::string& adName, bool shown) {
    return adName + (shown ? " closed" : " not shown");
}

// One row for each placement: banners, then interstitials, then rewarded videos, with the
// build-phase row last. `row` counts on through the three loops, so with two banners and one
// interstitial the first rewarded video lands in row 3.
void BuildAds() {
    DeveloperTestState* state = BuildScreen(DeveloperScenes::ADS_SCENE, "Advertising");
    const std::shared_ptr<const AdmobData> catalogue = AdmobData::Load(GoogleMobileAdsCtrl::DATA_PATH);
    // Without a catalogue the screen stays empty but for this message; the build-phase row is left
    // out too.
    if (!catalogue) {
        state->SetStatus("No advertising catalogue");
        return;
    }
    int row = 0;
    for (const AdmobAdUnitIdInfo& info : catalogue->BannerAdInfo()) {
        // A copy of the name, since the handlers run long after the loop and the local catalogue
        // are gone.
        const std::string name = info.AdName();
        host::Object* buttons = state->AddRow(row++, name, name);
        state->AddButton(buttons, 0, "Load", "Load", [state, name] {
            Network()->RequestBanner(name, platform::AdSize::Banner(), platform::AdPosition::BOTTOM);
            // Written as soon as the request is made, so it tells that the banner was asked for,
            // not that it arrived.
            state->SetStatus(name + " requested");
        });
        state->AddButton(buttons, 1, "Show", "Show", [state, name] {
            Network()->ShowBanner(name);
            state->SetStatus(name + " shown");
        });
        state->AddButton(buttons, 2, "Hide", "Hide", [state, name] {
            Network()->HideBanner(name);
            state->SetStatus(name + " hidden");
        });
        state->AddButton(buttons, 3, "Destroy", "Destroy", [state, name] {
            Network()->RemoveBanner(name);
            state->SetStatus(name + " destroyed");
        });
    }
    for (const AdmobAdUnitIdInfo& info : catalogue->InterstitialAdInfo()) {
        const std::string name = info.AdName();
        host::Object* buttons = state->AddRow(row++, name, name);
        state->AddButton(buttons, 0, "Load", "Load", [state, name] {
            Network()->LoadInterstitialAd(name);
            state->SetStatus(name + " loading");
        });
        state->AddButton(buttons, 1, "Show", "Show", [state, name] {
            // The status is written from the callback, so the previous text stays until the advert
            // reports back.
            Network()->ShowInterstitialAd(
                name, [state, name](bool shown) { state->SetStatus(Closed(name, shown)); });
        });
    }
    for (const AdmobAdUnitIdInfo& info : catalogue->RewardAdInfo()) {
        const std::string name = info.AdName();
        host::Object* buttons = state->AddRow(row++, name, name);
        state->AddButton(buttons, 0, "Load", "Load", [state, name] {
            Network()->LoadRewardVideoAd(name);
            state->SetStatus(name + " loading");
        });
        state->AddButton(buttons, 1, "Show", "Show", [state, name] {
            Network()->ShowRewardVideoAd(
                name,
                [state, name](const platform::AdReward& reward) {
                    // The cast drops any fraction of the amount: 2.5 would read as 2.
                    state->SetStatus(name + " rewarded " + std::to_string(static_cast<int>(reward.amount)) +
                                     " " + reward.type);
                },
                [state, name](bool shown) {
                    // A video that was shown leaves the status alone, because " closed" would
                    // otherwise overwrite the reward text. If no reward came, the text from before
                    // stays.
                    if (!shown) {
                        state->SetStatus(Closed(name, shown));
                    }
                });
        });
    }
    // The last row, so `row` is not advanced again.
    host::Object* phase = state->AddRow(row, "BuildPhase", "Build phase");
    state->AddButton(phase, 0, "Toggle", "Toggle", [state] {
        BuildManager* build = BuildManager::Instance();
        // Any phase that does not count as a development build goes to DEV, and a development
        // build goes to REAL.
        build->ForceBuildPhase(build->IsDevBuild() ? BUILD_PHASE::REAL : BUILD_PHASE::DEV);
        // Read after the phase is forced, so that the status shows the home banner's unit under
        // the new phase. The controller may be null, which the status reports as no advertising.
        const GoogleMobileAdsCtrl* ads = Network()->GoogleMobileAdsCtrl();
        state->SetStatus(std::string(ToString(build->GetBuildPhase())) + ": banners load unit " +
                         (ads != nullptr
                              ? ads->GetAdUnitId(AdmobAdType::BANNER, GameConstants::AD_BANNER_HOME)
                              : std::string("(no advertising)")));
    });
}

std::string MuteStatus() {
    const SoundManager* sound = SoundManager::Instance();
    // Both channels have to be mute to count as muted: with music off and effects on, the answer
    // is still "Sound on".
    const bool muted = sound->GetIsMute(AudioType::BGM) && sound->GetIsMute(AudioType::FX);
    return muted ? "Muted: music and effects" : "Sound on";
}

void BuildSound() {
    DeveloperTestState* state = BuildScreen(DeveloperScenes::SOUND_SCENE, "Sound");
    host::Object* music = state->AddRow(0, "Music", "Music");
    // The order sets the columns and the script names "Play0" to "Play2"; the "Stop" button takes
    // the next column, 3.
    const std::vector<std::string> musicKeys{GameConstants::BGM_HOME, GameConstants::BGM_THEME_MODE,
                                             GameConstants::BGM_CHALLENGE_MODE};
    for (std::size_t i = 0; i < musicKeys.size(); ++i) {
        const std::string key = musicKeys[i];
        state->AddButton(music, static_cast<int>(i), "Play" + std::to_string(i), key, [state, key] {
            SoundManager::Instance()->PlayBgm(key);
            state->SetStatus("Music " + key);
        });
    }
    // Stops every key of the row, since the screen does not track which one is playing.
    state->AddButton(music, static_cast<int>(musicKeys.size()), "Stop", "Stop", [state, musicKeys] {
        for (const std::string& key : musicKeys) {
            SoundManager::Instance()->StopBgm(key);
        }
        state->SetStatus("Music stopped");
    });

    // Every key of the audio catalogue, and one it lacks, picked in turn.
    const std::shared_ptr<const AudioDataBase> catalogue = AudioDataBase::Load(SoundManager::AUDIO_DATA_PATH);
    // The list and the picked index are shared by the three buttons below and outlive this
    // function. Captured by plain copy, the index would differ from button to button.
    auto keys = std::make_shared<std::vector<std::string>>();
    if (catalogue) {
        for (const AudioDataInfo& info : catalogue->AudioDataInfoList()) {
            keys->push_back(info.Key());
        }
    }
    // Added even when the catalogue failed to load, so the list is never empty and the remainders
    // below never divide by zero.
    keys->emplace_back(DeveloperScenes::UNKNOWN_SOUND_KEY);
    auto picked = std::make_shared<std::size_t>(0);
    host::Object* sound = state->AddRow(1, "Sound", "Sound by key");
    // The size is added before 1 is taken away because the index is unsigned and must not pass
    // below zero: with 5 keys, index 0 gives (0 + 5 - 1) % 5 = 4, the last key.
    state->AddButton(sound, 0, "Previous", "Previous key", [state, keys, picked] {
        *picked = (*picked + keys->size() - 1) % keys->size();
        state->SetStatus("Key " + (*keys)[*picked]);
    });
    // Wraps at the end: with 5 keys, index 4 gives (4 + 1) % 5 = 0.
    state->AddButton(sound, 1, "Next", "Next key", [state, keys, picked] {
        *picked = (*picked + 1) % keys->size();
        state->SetStatus("Key " + (*keys)[*picked]);
    });
    // The key goes to the sound manager whether or not it is known. The status is judged by this
    // screen's own catalogue, so without one every key reads as "No sound". Before any step, the
    // first key is the one played.
    state->AddButton(sound, 2, "Play", "Play", [state, keys, picked, catalogue] {
        const std::string& key = (*keys)[*picked];
        SoundManager::Instance()->PlayUISoundInstance(key);
        const bool known = catalogue && catalogue->GetAudioClipInfo(key) != nullptr;
        state->SetStatus(known ? "Played " + key : "No sound " + key + ": nothing plays");
    });
    host::Object* mute = state->AddRow(2, "Mute", "Mute");
    state->AddButton(mute, 0, "Off", "Sound off", [state] {
        // The status is then read back from the sound manager through `MuteStatus`, so it tells
        // the actual mute state rather than the button pressed.
        SoundManager::Instance()->TurnOffSound();
        state->SetStatus(MuteStatus());
    });
    state->AddButton(mute, 1, "On", "Sound on", [state] {
        SoundManager::Instance()->TurnOnSound();
        state->SetStatus(MuteStatus());
    });
}

// Used for both the saved and the loaded record, so that the two status lines can be compared
// field by field.
std::string Describe(const content::UserData& record) {
    return "items " + std::to_string(record.ItemCount()) + ", best score " + std::to_string(record.Score()) +
           ", sound " + (record.IsOnSound() ? "on" : "off");
}

void BuildServices() {
    DeveloperTestState* state = BuildScreen(DeveloperScenes::SERVICES_SCENE, "Services");
    host::Object* account = state->AddRow(0, "Account", "Account");
    state->AddButton(account, 0, "SignIn", "Sign in", [state] {
        // The answer comes through the callback; until then the status keeps its earlier text.
        Network()->SignIn(
            [state](bool success) { state->SetStatus(success ? "Signed in" : "Sign-in failed"); });
    });
    state->AddButton(account, 1, "SignOut", "Sign out", [state] {
        Network()->SignOut();
        state->SetStatus("Signed out");
    });
    host::Object* leaderboard = state->AddRow(1, "Leaderboard", "Leaderboard");
    // Needs no state: it leaves the status line as it was.
    state->AddButton(leaderboard, 0, "Show", "Show", [] { Network()->ShowLeaderBoard(); });
    state->AddButton(leaderboard, 1, "Post", "Post score", [state] {
        Network()->SetScoreToLeaderBorad(DeveloperScenes::TEST_SCORE);
        state->SetStatus("Posted " + std::to_string(DeveloperScenes::TEST_SCORE));
    });
    host::Object* cloud = state->AddRow(2, "Cloud", "Cloud save");
    state->AddButton(cloud, 0, "Save", "Save", [state] {
        CloudSaveCtrl::Instance()->SaveToCloud();
        // The live progress record as it stands just after the save was asked for; the status does
        // not wait for the save to end. A null record is reported instead of described.
        const content::UserData* live = content::DataManager::Instance()->UserData();
        state->SetStatus(live != nullptr ? "Saving " + Describe(*live) : "No progress record");
    });
    state->AddButton(cloud, 1, "Load", "Load", [state] {
        // An empty optional means that no record came back. This handler just describes the record
        // and does not put it in place of the live one.
        CloudSaveCtrl::Instance()->LoadFromCloud([state](std::optional<content::UserData> record) {
            state->SetStatus(record ? "Loaded " + Describe(*record) : "Nothing loaded");
        });
    });
    host::Object* analytics = state->AddRow(3, "Analytics", "Analytics");
    state->AddButton(analytics, 0, "Send", "Send event", [state] {
        AnalyticsManager* analytics = AnalyticsManager::Instance();
        // Called whether or not analytics is ready; readiness only chooses the status text.
        analytics->EventLog(DeveloperScenes::TEST_EVENT);
        state->SetStatus(analytics->IsReady() ? std::string("Sent ") + DeveloperScenes::TEST_EVENT
                                              : std::string("Analytics not ready: nothing sent"));
    });
}

} // namespace

// Hands over the builders as function pointers, so registering builds no screen by itself.
void DeveloperScenes::Register(host::SceneManager& scenes) {
    scenes.Register(ADS_SCENE, &BuildAds);
    scenes.Register(SOUND_SCENE, &BuildSound);
    scenes.Register(SERVICES_SCENE, &BuildServices);
}
