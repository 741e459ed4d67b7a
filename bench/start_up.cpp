// What the road from launch to the home screen costs the game itself, on a fixed 60 Hz clock and the
// generated content pack: the logo scene, the main scene's build and start-up (the service
// initialisers, every state's initialisation with the theme cards built one a frame), the intro, the
// loading curtain and home's first load with its sign-in prompt answered "Not now" at once. The
// clock is stepped by hand, so the waits the game is made of (0.5 + 1 + 1 s of logo, the intro's
// 0.5 s, the curtain) take no wall time: what is measured is the game's own work.
//
// BM_StartUpToHome/0 draws every frame with the SDL software renderer into a headless 1920x1080 frame;
// /1 draws nothing. Counters: `frames` of the road, `game_seconds`, `max_frame_ms` (the longest single
// frame: the one that builds the main scene) and `max_card_frame_ms` (the longest frame while the
// theme cards are built).

#include "framework/StateManager.hpp"
#include "host/Application.hpp"
#include "host/Button.hpp"
#include "host/HostLog.hpp"
#include "host/ManualClock.hpp"
#include "host/NullRenderBackend.hpp"
#include "host/Object.hpp"
#include "host/PreferenceStore.hpp"
#include "host/ResourceStore.hpp"
#include "host/SceneManager.hpp"
#include "host/sdl/FontLocator.hpp"
#include "host/sdl/SdlDisplay.hpp"
#include "host/sdl/SdlRenderBackend.hpp"
#include "platform/PlatformServices.hpp"
#include "scenes/LogoScene.hpp"
#include "scenes/MainScene.hpp"
#include "screens/SelectThemeState.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int MAX_FRAMES = 60 * 60;

struct Road {
    int frames = 0;
    double maxFrameMs = 0.0;
    double maxCardFrameMs = 0.0;
    bool reached = false;
};

// One launch, in a fresh process-wide world: the scenes, the services and the data folder.
Road Launch(bool drawing, host::SdlDisplay& display) {
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "duplora-bench-start-up";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    host::PreferenceStore::Instance().Open(dataDir);
    host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
    platform::PlatformServices::OpenDesktop(dataDir);

    auto clock = std::make_unique<host::ManualClock>();
    host::ManualClock* manual = clock.get();
    host::Application app(std::move(clock));
    app.SetScreenSize({static_cast<float>(host::SdlDisplay::HEADLESS_WIDTH),
                       static_cast<float>(host::SdlDisplay::HEADLESS_HEIGHT)});
    if (drawing) {
        app.SetRenderBackend(
            std::make_unique<host::SdlRenderBackend>(display, host::FontLocator::DefaultFont()));
    } else {
        app.SetRenderBackend(std::make_unique<host::NullRenderBackend>());
    }
    app.sceneManager().Register(LogoScene::SCENE_NAME, &LogoScene::Build);
    app.sceneManager().Register(MainScene::SCENE_NAME, &MainScene::Build);
    app.sceneManager().LoadScene(LogoScene::SCENE_NAME);

    Road road;
    for (; road.frames < MAX_FRAMES; ++road.frames) {
        StateManager* manager = StateManager::instance();
        if (manager != nullptr && manager->topState() != nullptr &&
            manager->topState()->stateName() == "Home" && !manager->nowTransitioning() &&
            manager->blockScreenActiveCount() == 0) {
            road.reached = true;
            break;
        }
        if (host::Object* notNow = host::Object::FindInScene("SignInPrompt/NotNowButton")) {
            notNow->GetComponent<host::Button>()->Click();
        }
        const auto* themes =
            manager != nullptr
                ? static_cast<const SelectThemeState*>(manager->GetRegisteredState("Select Theme"))
                : nullptr;
        const bool buildingCards = themes != nullptr && manager->topState() == nullptr;
        const auto start = std::chrono::steady_clock::now();
        manual->Advance(FRAME);
        app.Tick();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        road.maxFrameMs = std::max(road.maxFrameMs, ms);
        if (buildingCards) {
            road.maxCardFrameMs = std::max(road.maxCardFrameMs, ms);
        }
    }
    app.sceneManager().DestroyAll();
    platform::PlatformServices::Reset();
    return road;
}

void BM_StartUpToHome(benchmark::State& state) {
    host::HostLog::SetStandardErrorEnabled(false);
    static const host::Result<std::unique_ptr<host::SdlDisplay>> opened =
        host::SdlDisplay::Open(host::SdlDisplay::Mode::HEADLESS, false);
    if (!opened) {
        state.SkipWithError(opened.Error().message.c_str());
        return;
    }
    const std::unique_ptr<host::SdlDisplay>& display = *opened;
    Road road;
    for (auto _ : state) {
        road = Launch(state.range(0) == 0, *display);
        if (!road.reached) {
            state.SkipWithError("home never took input");
            return;
        }
    }
    state.counters["frames"] = road.frames;
    state.counters["game_seconds"] = road.frames * FRAME;
    state.counters["max_frame_ms"] = road.maxFrameMs;
    state.counters["max_card_frame_ms"] = road.maxCardFrameMs;
}
BENCHMARK(BM_StartUpToHome)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
