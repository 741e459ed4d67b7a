// What a whole simulated challenge game costs in wall time, on a fixed 60 Hz clock, on the generated
// content pack: five rounds cleared by the developer action "Auto Complete Round", a time over by
// "Auto Failure Round", the continue taken (30 s on the desktop), a second time over and the result.
// One iteration is one game; the next starts with the result popup's retry, as a player's would.
//
// BM_ChallengeGame/0: every frame drawn by the SDL software renderer into a headless 1920x1080
// frame, as the scenario runs do. BM_ChallengeGame/1: the same game without drawing (the frames
// nobody looks at): what the game's own logic, routines, tweens and layout cost.
// Counters: `frames` and `game_seconds` of one game; `ms_per_frame`.

#include "framework/StateManager.hpp"
#include "host/Application.hpp"
#include "host/Console.hpp"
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
#include "ingame/InGameState.hpp"
#include "ingame/InGameTimer.hpp"
#include "platform/PlatformServices.hpp"
#include "scenes/MainScene.hpp"
#include "screens/ChallengeContinueState.hpp"
#include "screens/ChallengeResultState.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr double FRAME = 1.0 / 60.0;
// No step of a game takes longer than this.
constexpr int MAX_FRAMES = 60 * 180;
constexpr int CLEARED_ROUNDS = 5;

// The main scene on a headless display, running the game's start-up into a challenge game.
class GameWorld {
public:
    GameWorld() : _dataDir(std::filesystem::temp_directory_path() / "duplora-bench-challenge") {
        host::HostLog::SetStandardErrorEnabled(false);
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        host::PreferenceStore::Instance().Open(_dataDir);
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        platform::PlatformServices::OpenDesktop(_dataDir);

        std::string error;
        _display = host::SdlDisplay::Open(host::SdlDisplay::Mode::HEADLESS, error, false);
        auto clock = std::make_unique<host::ManualClock>();
        _clock = clock.get();
        _app = std::make_unique<host::Application>(std::move(clock));
        if (_display == nullptr) {
            _error = error;
            return;
        }
        _app->SetScreenSize({static_cast<float>(host::SdlDisplay::HEADLESS_WIDTH),
                             static_cast<float>(host::SdlDisplay::HEADLESS_HEIGHT)});
        _app->sceneManager().Register(MainScene::SCENE_NAME, &MainScene::Build);
        if (!_app->sceneManager().LoadScene(MainScene::SCENE_NAME)) {
            _error = "the main scene did not load";
        }
    }
    // Never destroyed: the game's singletons would go before it at exit. The next run clears its folder.
    static GameWorld& Instance() {
        static GameWorld* world = new GameWorld();
        return *world;
    }

    const std::string& Error() const { return _error; }

    void SetDrawing(bool drawing) {
        if (drawing) {
            _app->SetRenderBackend(
                std::make_unique<host::SdlRenderBackend>(*_display, host::FontLocator::DefaultFont()));
        } else {
            _app->SetRenderBackend(std::make_unique<host::NullRenderBackend>());
        }
    }

    // Runs frames until `reached` holds; false (with the reason kept) when it never does.
    bool RunUntil(const char* step, const std::function<bool()>& reached) {
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            if (reached()) {
                return true;
            }
            _clock->Advance(FRAME);
            _app->Tick();
            ++_frames;
        }
        _error = std::string("the game never reached: ") + step;
        return false;
    }

    // Plays one game from a running first round to the result popup.
    bool PlayGame() {
        for (int round = 0; round < CLEARED_ROUNDS; ++round) {
            const int next = State()->currentRound() + 1;
            host::Console::Instance().RunAction(InGameState::ACTION_AUTO_COMPLETE_ROUND);
            if (!RunUntil("a cleared round",
                          [&] { return State()->currentRound() == next && RoundRuns(); })) {
                return false;
            }
        }
        host::Console::Instance().RunAction(InGameState::ACTION_AUTO_FAILURE_ROUND);
        if (!RunUntil("the continue offer", [] { return Top(ChallengeContinueState::STATE_NAME); })) {
            return false;
        }
        Registered<ChallengeContinueState>()->OnWatchAd();
        if (!RunUntil("the continued round", [] { return RoundRuns(); })) {
            return false;
        }
        host::Console::Instance().RunAction(InGameState::ACTION_AUTO_FAILURE_ROUND);
        return RunUntil("the result", [] { return Top(ChallengeResultState::STATE_NAME); });
    }

    // From the result popup, or from the start-up, to the first round of a new game.
    bool StartGame() {
        if (Top(ChallengeResultState::STATE_NAME)) {
            Registered<ChallengeResultState>()->OnRetry();
        }
        return RunUntil("a running first round", [] { return RoundRuns() && State()->currentRound() == 0; });
    }

    std::uint64_t frames() const { return _frames; }

private:
    template <typename T> static T* Registered() {
        return static_cast<T*>(StateManager::instance()->GetRegisteredState(T::STATE_NAME));
    }
    static InGameState* State() { return Registered<InGameState>(); }
    static bool Top(const char* name) {
        const StateManager* manager = StateManager::instance();
        return manager != nullptr && !manager->nowTransitioning() && manager->topState() != nullptr &&
               manager->topState()->stateName() == name;
    }
    static bool RoundRuns() {
        const host::Object* gauge = host::Object::FindInScene("Canvas/InGame/Hud/TimeGauge");
        return Top(InGameState::STATE_NAME) && gauge != nullptr &&
               !gauge->GetComponent<InGameTimer>()->isPaused() &&
               StateManager::instance()->blockScreenActiveCount() == 0;
    }

    std::filesystem::path _dataDir;
    std::unique_ptr<host::SdlDisplay> _display;
    host::ManualClock* _clock = nullptr;
    std::unique_ptr<host::Application> _app;
    std::uint64_t _frames = 0;
    std::string _error;
};

void BM_ChallengeGame(benchmark::State& state) {
    GameWorld& world = GameWorld::Instance();
    world.SetDrawing(state.range(0) == 0);
    if (!world.Error().empty() || !world.StartGame()) {
        state.SkipWithError(world.Error().c_str());
        return;
    }
    std::uint64_t frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const std::uint64_t before = world.frames();
        const auto start = std::chrono::steady_clock::now();
        const bool played = world.PlayGame();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        seconds += wall;
        frames += world.frames() - before;
        if (!played) {
            state.SkipWithError(world.Error().c_str());
            return;
        }
        // Outside the measured time: the retry's loading curtain and start sequence.
        if (!world.StartGame()) {
            state.SkipWithError(world.Error().c_str());
            return;
        }
    }
    const double games = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frames"] = static_cast<double>(frames) / games;
    state.counters["game_seconds"] = static_cast<double>(frames) * FRAME / games;
    state.counters["ms_per_frame"] = frames > 0 ? seconds * 1000.0 / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_ChallengeGame)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);

} // namespace
