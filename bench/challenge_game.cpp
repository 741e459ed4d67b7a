// What a whole simulated challenge game costs in wall time, on a fixed 60 Hz clock, on the generated
// content pack: five rounds cleared by the developer action "Auto Complete Round", a time over by
// "Auto Failure Round", the continue taken (30 s on the desktop), a second time over and the result.
// The first game starts from the home screen's challenge button after the start-up; each one after it
// from the result popup's retry, as a player's would. One iteration is one game, from its first round
// running to its result popup.
//
// BM_ChallengeGame/0: every frame drawn by the SDL software renderer into a headless 1920x1080
// frame, as a scenario run draws them. BM_ChallengeGame/1: the same game without drawing (the frames
// nobody looks at): what the game's own logic, routines, tweens and layout cost.
// Counters: `frames` and `game_seconds` of one game; `ms_per_frame`; `game_seconds_per_wall_second`, how
// many times faster than real time the game runs.

#include "support/HeadlessGameWorld.hpp"

#include "host/Console.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/InGameTimer.hpp"
#include "screens/ChallengeContinueState.hpp"
#include "screens/ChallengeResultState.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using bench::HeadlessGameWorld;

// No step of a game takes longer than this.
constexpr int MAX_FRAMES = 60 * 180;
constexpr int CLEARED_ROUNDS = 5;

template <typename T> T* Registered() {
    return static_cast<T*>(StateManager::instance()->GetRegisteredState(T::STATE_NAME));
}

InGameState* Game() {
    return Registered<InGameState>();
}

// The round runs: the countdown goes and nothing blocks the player's taps.
bool RoundRuns() {
    if (!HeadlessGameWorld::IsTop(InGameState::STATE_NAME)) {
        return false;
    }
    const auto timers = Game()->gameObject()->GetComponentsInChildren<InGameTimer>(false);
    return !timers.empty() && !timers.front()->isPaused() &&
           StateManager::instance()->blockScreenActiveCount() == 0;
}

HeadlessGameWorld& World() {
    static HeadlessGameWorld* world = new HeadlessGameWorld("duplora-bench-challenge");
    return *world;
}

// From the start-up, or from the result popup, to the first round of a new game running.
bool StartGame() {
    HeadlessGameWorld& world = World();
    if (HeadlessGameWorld::IsTop(ChallengeResultState::STATE_NAME)) {
        Registered<ChallengeResultState>()->OnRetry();
    } else if (!HeadlessGameWorld::IsTop(InGameState::STATE_NAME) &&
               !world.StartChallengeFromHome(MAX_FRAMES)) {
        return false;
    }
    return world.RunUntil(
        "a running first round", [] { return RoundRuns() && Game()->currentRound() == 0; }, MAX_FRAMES);
}

// One game from its running first round to the result popup.
bool PlayGame() {
    HeadlessGameWorld& world = World();
    host::Console& console = host::Console::Instance();
    for (int round = 0; round < CLEARED_ROUNDS; ++round) {
        const int next = Game()->currentRound() + 1;
        console.RunAction(InGameState::ACTION_AUTO_COMPLETE_ROUND);
        if (!world.RunUntil(
                "a cleared round", [next] { return Game()->currentRound() == next && RoundRuns(); },
                MAX_FRAMES)) {
            return false;
        }
    }
    console.RunAction(InGameState::ACTION_AUTO_FAILURE_ROUND);
    if (!world.RunUntil(
            "the continue offer", [] { return HeadlessGameWorld::IsTop(ChallengeContinueState::STATE_NAME); },
            MAX_FRAMES)) {
        return false;
    }
    Registered<ChallengeContinueState>()->OnWatchAd();
    if (!world.RunUntil("the continued round", RoundRuns, MAX_FRAMES)) {
        return false;
    }
    console.RunAction(InGameState::ACTION_AUTO_FAILURE_ROUND);
    return world.RunUntil(
        "the result", [] { return HeadlessGameWorld::IsTop(ChallengeResultState::STATE_NAME); }, MAX_FRAMES);
}

void BM_ChallengeGame(benchmark::State& state) {
    HeadlessGameWorld& world = World();
    if (world.Error().empty()) {
        world.SetDrawing(state.range(0) == 0);
    }
    if (!world.Error().empty() || !StartGame()) {
        state.SkipWithError(world.Error().c_str());
        return;
    }
    std::uint64_t frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const std::uint64_t before = world.frames();
        const auto start = std::chrono::steady_clock::now();
        const bool played = PlayGame();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        seconds += wall;
        frames += world.frames() - before;
        // Outside the measured time: the retry's loading curtain and start sequence.
        if (!played || !StartGame()) {
            state.SkipWithError(world.Error().c_str());
            return;
        }
    }
    const double games = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frames"] = static_cast<double>(frames) / games;
    state.counters["game_seconds"] = static_cast<double>(frames) * HeadlessGameWorld::FRAME / games;
    state.counters["ms_per_frame"] = frames > 0 ? seconds * 1000.0 / static_cast<double>(frames) : 0.0;
    state.counters["game_seconds_per_wall_second"] =
        seconds > 0.0 ? static_cast<double>(frames) * HeadlessGameWorld::FRAME / seconds : 0.0;
}
BENCHMARK(BM_ChallengeGame)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);

} // namespace
