// What a round of the in-game state costs, on the game's real main scene (state manager, services,
// the "InGame" screen) without drawing, over the content pack's 12-part pictures with a challenge
// tuning of exactly 12 differences.
//
// BM_RoundFrame: one whole frame (every component's update, both boards, the countdown, routines and
// tweens) while a round runs and nothing else happens. Target: under 20 us, `allocs_per_frame` 0.
// The clock steps 1 us a frame, so the countdown never runs out however many frames are measured.
// BM_CorrectTap: a tap on a difference from its screen position: the board's hit test, the score and
// found count with their texts, both boards' check, the sound started. Target: under 20 us.
// `allocs_per_tap` counts its heap allocations. Every eleventh tap a fresh round is composed, unmeasured,
// so that no tap clears the round.
// BM_ZoomedRoundFrame: the same frame with both boards zoomed 2.5 times and panned (by the wheel and a
// drag, as a player does). Target: under 20 us, as unzoomed; `allocs_per_frame` 0.
// BM_ZoomFrame: a frame that takes a wheel notch on the left board (in, then out, by turns): the hit
// test, the zoom of both boards and the frame's own work. Target: under 50 us; `allocs_per_frame` 0.
// BM_InitializeRound: composing a 12-part round on boards whose pools already hold enough tokens,
// measured with the frames it takes. `allocs_per_round` counts its allocations; the target is the
// parts array copy handed to the boards, beside the routines' own frames and the round's start event.

#include "content/GameConstants.hpp"
#include "content/PuzzleDataBase.hpp"
#include "framework/DataManager.hpp"
#include "framework/StateManager.hpp"
#include "host/Debug.hpp"
#include "host/EventSystem.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/PlatformEvent.hpp"
#include "host/ResourceStore.hpp"
#include "ingame/Board.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/InGameTimer.hpp"

#include "support/AllocationCounter.hpp"
#include "support/HeadlessGameWorld.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr double FRAME = bench::HeadlessGameWorld::FRAME;
constexpr double STANDING_STEP = 1e-6;
constexpr int PARTS = 12;
constexpr int MAX_FRAMES = 60 * 60;

content::PuzzleModeData TwelveOf(content::PlayMode playMode, const content::PuzzleModeData& authored) {
    content::PuzzleModeData::Values values;
    values.playMode = playMode;
    values.limitTime = authored.LimitTime();
    values.findMinCount = PARTS;
    values.findMaxCount = PARTS;
    values.findMixRule = content::FindMixRule::easy_nomal_hard;
    values.roundTimeBonus = authored.RoundTimeBonus();
    values.roundTimePenalty = authored.RoundTimePenalty();
    return content::PuzzleModeData(values);
}

// The main scene, not drawn, with a challenge game running over the pack's 12-part pictures.
class RoundWorld {
public:
    RoundWorld() : _world("duplora-bench-ingame") {
        _world.SetDrawing(false);
        // As in a release build: the debug lines are not written.
        host::Debug::logLevel = host::LogLevel::ERROR;
        const auto loaded = content::PuzzleDataBase::Load(host::ResourceStore::Instance());
        if (!loaded) {
            _error = "no content pack at " + std::string(DUPLORA_TEST_ASSETS_DIR);
            return;
        }
        const auto& pack = loaded.Value();
        for (const auto& picture : pack->MainPuzzleData()) {
            if (picture->PuzzlePartCount() == PARTS) {
                _pictures.push_back(picture);
            }
        }
        if (_pictures.empty()) {
            _error = "no 12-part picture in the pack";
        }
        // Before the start-up's first frame, so that the data manager indexes this catalogue.
        content::DataManager::Instance()->SetPuzzleDataBase(std::make_shared<const content::PuzzleDataBase>(
            pack->MainPuzzleData(), pack->ThemeBasicModeData(), pack->ThemeMasterModeData(),
            TwelveOf(content::PlayMode::CHALLANGE, pack->ChallangeModeData())));
    }
    // Never destroyed, as the game world it holds.
    static RoundWorld& Instance() {
        static RoundWorld* world = new RoundWorld();
        return *world;
    }

    const std::string& Error() const { return _error.empty() ? _world.Error() : _error; }
    InGameState& State() const { return *_state; }

    // Opens a challenge game over the 12-part pictures and runs frames until its round runs.
    bool OpenRound() {
        if (!Error().empty() || !_world.RunUntil(
                                    "the start-up's first screen",
                                    [] {
                                        const StateManager* manager = StateManager::instance();
                                        return manager != nullptr && !manager->nowTransitioning() &&
                                               manager->topState() != nullptr;
                                    },
                                    MAX_FRAMES)) {
            return false;
        }
        StateManager* manager = StateManager::instance();
        _state = static_cast<InGameState*>(manager->GetRegisteredState(InGameState::STATE_NAME));
        auto params = std::make_shared<::State::ParamMap>();
        (*params)[InGameState::PARAM_PLAY_MODE] = content::PlayMode::CHALLANGE;
        (*params)[InGameState::PARAM_PUZZLE_IMAGE_DATAS] = _pictures;
        return manager->OpenStateForced(InGameState::STATE_NAME, params) &&
               _world.RunUntil(
                   "a running round",
                   [this, manager] {
                       return !manager->nowTransitioning() && Timer().remainingTime() > 0.0f &&
                              !Timer().isPaused() && manager->blockScreenActiveCount() == 0;
                   },
                   MAX_FRAMES);
    }

    InGameTimer& Timer() const {
        return *host::Object::FindInScene("Canvas/InGame/SafeArea/TopBar/TimeGauge")
                    ->GetComponent<InGameTimer>();
    }
    Board& LeftBoard() const {
        return *host::Object::FindInScene("Canvas/InGame/SafeArea/Boards/LeftBoard")->GetComponent<Board>();
    }

    void Step(double seconds) { _world.Step(seconds); }
    host::Application& App() { return _world.App(); }

private:
    bench::HeadlessGameWorld _world;
    InGameState::PuzzleImageDataList _pictures;
    InGameState* _state = nullptr;
    std::string _error;
};

bool Ready(benchmark::State& state, RoundWorld& world) {
    if (!world.OpenRound()) {
        state.SkipWithError(world.Error().empty() ? "the round did not start" : world.Error().c_str());
        return false;
    }
    return true;
}

// ALLOCATIONS counted over the whole run, reported per iteration as the counter NAME.
void ReportAllocations(benchmark::State& state, const char* name, std::size_t allocations) {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Frames with the clock all but standing still: what a round costs while nothing else happens.
void MeasureStillFrames(benchmark::State& state, RoundWorld& world) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCounter::Count();
        world.Step(STANDING_STEP);
        allocations += bench::AllocationCounter::Count() - before;
    }
    ReportAllocations(state, "allocs_per_frame", allocations);
}

void BM_RoundFrame(benchmark::State& state) {
    RoundWorld& world = RoundWorld::Instance();
    if (!Ready(state, world)) {
        return;
    }
    // Settle whatever the start left running (the gauge's refill, sounds) before measuring.
    for (int i = 0; i < 120; ++i) {
        world.Step(FRAME);
    }
    MeasureStillFrames(state, world);
}
BENCHMARK(BM_RoundFrame);

void BM_CorrectTap(benchmark::State& state) {
    RoundWorld& world = RoundWorld::Instance();
    if (!Ready(state, world)) {
        return;
    }
    int next = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        if (next == PARTS - 1) {
            state.PauseTiming();
            if (!world.OpenRound()) {
                state.SkipWithError("the next round did not start");
                return;
            }
            next = 0;
            state.ResumeTiming();
        }
        Board& board = world.LeftBoard();
        const content::PuzzleImagePart& part = world.State().puzzleTokens()[static_cast<std::size_t>(next)];
        const host::Vector2 place = board.mainImage()->gameObject()->TransformPoint(
            part.Position() * content::GameConstants::PUZZLE_IMAGE_SIZE_RATE);
        const std::size_t before = bench::AllocationCounter::Count();
        board.OnTouch(place);
        allocations += bench::AllocationCounter::Count() - before;
        ++next;
    }
    ReportAllocations(state, "allocs_per_tap", allocations);
}
BENCHMARK(BM_CorrectTap);

// A point of the left board on the screen, at `local` from its centre (board units).
host::Vector2 OnLeftBoard(RoundWorld& world, host::Vector2 local) {
    return world.LeftBoard().gameObject()->TransformPoint(local);
}

float WheelNotches(float factor) {
    return std::log(factor) / std::log(host::EventSystem::WHEEL_NOTCH_ZOOM);
}

void BM_ZoomedRoundFrame(benchmark::State& state) {
    RoundWorld& world = RoundWorld::Instance();
    if (!Ready(state, world)) {
        return;
    }
    const host::Vector2 point = OnLeftBoard(world, {150.0f, -100.0f});
    world.App().PostEvent(host::PlatformEvent::Wheel(point, WheelNotches(2.5f)));
    world.App().PostEvent(host::PlatformEvent::Down(point));
    world.App().PostEvent(host::PlatformEvent::Move(point + host::Vector2(80.0f, 50.0f)));
    world.App().PostEvent(host::PlatformEvent::Up(point + host::Vector2(80.0f, 50.0f)));
    for (int i = 0; i < 120; ++i) {
        world.Step(FRAME);
    }
    if (world.State().boardZoom().zoom() <= 1.0f) {
        state.SkipWithError("the boards did not zoom");
        return;
    }
    MeasureStillFrames(state, world);
}
BENCHMARK(BM_ZoomedRoundFrame);

void BM_ZoomFrame(benchmark::State& state) {
    RoundWorld& world = RoundWorld::Instance();
    if (!Ready(state, world)) {
        return;
    }
    for (int i = 0; i < 120; ++i) {
        world.Step(FRAME);
    }
    const host::Vector2 point = OnLeftBoard(world, {-120.0f, 60.0f});
    float notches = 1.0f;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCounter::Count();
        world.App().PostEvent(host::PlatformEvent::Wheel(point, notches));
        world.Step(STANDING_STEP);
        allocations += bench::AllocationCounter::Count() - before;
        notches = -notches;
    }
    ReportAllocations(state, "allocs_per_frame", allocations);
}
BENCHMARK(BM_ZoomFrame);

void BM_InitializeRound(benchmark::State& state) {
    RoundWorld& world = RoundWorld::Instance();
    if (!Ready(state, world)) {
        return;
    }
    InGameState& inGame = world.State();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCounter::Count();
        const host::RoutineHandle round =
            inGame.StartCoroutine(inGame.InitializeRound(inGame.currentRound()));
        while (round.IsRunning()) {
            world.Step(STANDING_STEP);
        }
        allocations += bench::AllocationCounter::Count() - before;
    }
    ReportAllocations(state, "allocs_per_round", allocations);
}
BENCHMARK(BM_InitializeRound);

} // namespace
