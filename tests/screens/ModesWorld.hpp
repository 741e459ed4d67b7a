#pragma once

#include "buildinfo/BuildManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/StateManagerFixture.hpp"
#include "host/Button.hpp"
#include "host/Object.hpp"
#include "host/PreferenceStore.hpp"
#include "host/ResourceStore.hpp"
#include "ingame/GameManager.hpp"
#include "ingame/Splash.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/SimulatedAdService.hpp"
#include "scenes/MainScene.hpp"
#include "services/NetworkManager.hpp"
#include "sound/SoundManager.hpp"
#include "support/RecordingAnalytics.hpp"
#include "support/TemporaryFolder.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace test {

// The game's start-up as the main scene runs it, over a fresh data folder and the generated content
// pack: the game manager with a splash presenter, the four service initialisers, the simulated
// advertising service (short loads and showings) and a recording analytics service. A derived
// fixture makes its states under `canvas` and calls `Start` with them; [Home] is stacked then.
class ModesWorld : public FrameworkFixture {
public:
    static constexpr double AD_LOAD_DELAY = 0.2;
    static constexpr double AD_SECONDS = 1.0;
    // What the extra-time video grants, in seconds.
    static constexpr double VIDEO_REWARD = 12.0;

protected:
    ModesWorld() {
        host::PreferenceStore::Instance().Open(folder.Path());
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        // Installed afresh for each test; the previous test's world, and every ad object, is gone.
        ads = new platform::SimulatedAdService(platform::SimulatedAdService::Settings{
            AD_LOAD_DELAY, AD_SECONDS, AD_SECONDS, {"seconds", VIDEO_REWARD}});
        platform::PlatformServices::SetAds(std::unique_ptr<platform::AdService>(ads));
        auto recording = std::make_unique<RecordingAnalytics>();
        analytics = recording.get();
        platform::PlatformServices::SetAnalytics(std::move(recording));

        host::Object* gameObject = host::Object::Create("GameManager");
        gameObject->SetActive(false);
        host::Object* splashObject = host::Object::Create("Splash", gameObject);
        auto* splash = splashObject->AddComponent<Splash>();
        splash->SetParts(host::Object::Create("Root", splashObject),
                         host::Object::Create("Begin", splashObject),
                         host::Object::Create("End", splashObject), nullptr, nullptr, nullptr, {});
        game = gameObject->AddComponent<GameManager>();
        game->SetSplash(splash);
        gameObject->SetActive(true);

        MainScene::AddServiceInitializers(*manager);
    }

    ~ModesWorld() override {
        host::PreferenceStore::Instance() = host::PreferenceStore();
        host::ResourceStore::Instance().SetRoot({});
    }

    static content::UserData& User() { return *content::DataManager::Instance()->UserData(); }

    // Runs frames until `condition` holds, letting the advertising service's notification thread catch
    // up after each; false after `seconds` of frames.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10.0) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (condition()) {
                return true;
            }
            world.Tick();
            if (!ads->notifications().Flush(std::chrono::seconds(5))) {
                return false;
            }
        }
        return condition();
    }

    // Runs `seconds` of frames, letting the notification thread catch up after each.
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // Uses the close control of a simulated advertisement ("InterstitialAd", "RewardedVideoAd").
    static void CloseAd(const std::string& overlay) {
        host::Object* close = host::Object::FindInScene(overlay + "/CloseButton");
        ASSERT_NE(close, nullptr) << overlay;
        close->GetComponent<host::Button>()->Click();
    }

    std::string Top() const { return manager->topState() ? manager->topState()->stateName() : std::string(); }

    static bool Showing(const char* overlay) { return host::Object::FindInScene(overlay) != nullptr; }

    TemporaryFolder folder;
    platform::SimulatedAdService* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;
    GameManager* game = nullptr;
};

} // namespace test
