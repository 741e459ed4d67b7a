// How many times faster than real time a whole challenge game runs headless without drawing, played
// by the auto-player through the screens' normal input path: from the home screen's challenge button,
// three rounds found difference by difference (a tenth of the taps missing), the time left to run out,
// the continue taken, the time out again, the result popup's Home and the interstitial closed, back on
// the home screen. One iteration is one game, on a fixed 60 Hz clock.
// Counters: `game_seconds` and `frames` of one game; `game_seconds_per_wall_second`.

#include "support/HeadlessGameWorld.hpp"

#include "ingame/AutoPlayer.hpp"
#include "screens/ChallengeResultState.hpp"
#include "screens/HomeState.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// No game takes longer than this.
constexpr int MAX_FRAMES = 60 * 600;

bench::HeadlessGameWorld& World() {
    static auto* world = new bench::HeadlessGameWorld("duplora-bench-autoplay");
    return *world;
}

// Frames played until `reached` holds; false when it never does.
bool PlayUntil(bench::HeadlessGameWorld& world, AutoPlayer& player, const std::string& state) {
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        if (bench::HeadlessGameWorld::IsTop(state)) {
            return true;
        }
        player.BeforeFrame();
        world.Step(bench::HeadlessGameWorld::FRAME);
    }
    return false;
}

void BM_AutoPlayedChallengeGame(benchmark::State& state) {
    bench::HeadlessGameWorld& world = World();
    world.SetDrawing(false);
    // Only challenge games: the player's turn is always the challenge when it comes home.
    AutoPlayer::Settings settings;
    settings.seed = 1;
    settings.themeFirst = false;
    AutoPlayer startUp(world.App(), settings);
    if (!world.Error().empty() || !PlayUntil(world, startUp, HomeState::STATE_NAME)) {
        state.SkipWithError("the home screen never came");
        return;
    }
    double wall = 0.0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        AutoPlayer player(world.App(), settings);
        const std::uint64_t before = world.frames();
        const auto start = std::chrono::steady_clock::now();
        const bool played = PlayUntil(world, player, ChallengeResultState::STATE_NAME) &&
                            PlayUntil(world, player, HomeState::STATE_NAME);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        frames += world.frames() - before;
        if (!played) {
            state.SkipWithError("a game never reached its result and home");
            return;
        }
    }
    const double games = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double gameSeconds = static_cast<double>(frames) * bench::HeadlessGameWorld::FRAME;
    state.counters["frames"] = static_cast<double>(frames) / games;
    state.counters["game_seconds"] = gameSeconds / games;
    state.counters["game_seconds_per_wall_second"] = wall > 0.0 ? gameSeconds / wall : 0.0;
}
BENCHMARK(BM_AutoPlayedChallengeGame)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(5);

} // namespace
