// What a 1920x1080 frame of a round costs with the SDL software renderer, on the generated content
// pack: the game's own start-up to the home screen, then a challenge game as the home screen's button
// starts it (after the sign-in prompt is answered "not now"), stopped at three moments of its first
// round and drawn again and again with the clock standing still (so each frame draws the same scene,
// and only what changed is drawn: nothing), then with the clock running and auto-played.
//
// Where: headless by default; in a software window with DUPLORA_BENCH_WINDOW=1 (on the video driver
// SDL_VIDEODRIVER names: `offscreen` draws the window's surface in memory, `x11` under Xvfb shows it
// as a real window does), at another size with DUPLORA_BENCH_SIZE=WxH. bench/render-figures runs them
// all, side by side.
//
// BM_FrameMemoryFloor: writing one frame's pixels to memory not in the cache, the floor a frame that
// changed everywhere cannot go under. A still frame should cost at most twice it.
// BM_FrameDuringSplash: "Ready" at the centre of its band, over the closed curtains and the
// translucent block screen. Target: under 6 ms.
// BM_FrameDuringCurtain: the curtains closed over the boards, the splash gone. Target: under 6 ms.
// BM_FrameInPlay: the curtains open, both pictures and their patches showing. Target: under 4 ms.
// Counter `allocs_per_frame`: heap allocations of one such frame, in which nothing changed. Target: 0.
// Counters `quads_drawn` and `mpixels`: what the frame drew (pixels in millions), to compare moments.
// BM_FrameInPlayZoomed: the same round with both boards zoomed 2.5 times around a point of the left
// board and panned by a drag, through the real wheel and pointer events: each board draws the part of
// its picture that shows, clipped to its frame. Target: under 4 ms, as unzoomed. Counter `zoom`: the
// pictures' scale, to show the zoom took.
// BM_FramePanning: the zoomed boards panned by a held finger, a few pixels to and fro each frame, so
// that no copy of what shows settles: the pictures are stretched from their textures in every frame,
// as while a player drags or pinches. Target: under 16 ms.
// BM_FrameInPlayWhole: the same frame drawn whole every time, as after a resize: what a frame changed
// everywhere costs.
// BM_FrameGaugeRunning: in play, the clock running and nobody tapping: the countdown gauge moves
// every frame. Counter `changed_share`: the share of the frame's pixels drawn again (target: under
// 0.1).
// BM_FrameLive: a minute of the game auto-played at 60 Hz from there: taps, rings, misses, rounds
// cleared, popups and curtains. Target: under 2 ms at 2340x1080 and under 3 ms at 2048x1536.
// BM_ResizeInPlay: the screen changes size in the middle of the round, to a new size each time (from
// 1600x900 up by 8 pixels a step), and the four frames after it are drawn, in which every resampled
// copy is made again at the new size. Counter `worst_frame_ms`: the slowest of those frames. Target:
// under 50 ms.
//
// They run in this order on one world, since the round only goes forward. With the environment
// variable DUPLORA_BENCH_SHOTS naming a folder, each moment's frame is saved there as a PNG file.

#include "host/EventSystem.hpp"
#include "host/PlatformEvent.hpp"

#include "support/AllocationCounter.hpp"
#include "support/HeadlessGameWorld.hpp"
#include "support/RoundMoments.hpp"

#include <benchmark/benchmark.h>

#include "ingame/AutoPlayer.hpp"

#include <SDL_hints.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The round's start-up: services, the loading curtain, "Ready" and "Go", the gauge filling.
constexpr int MAX_FRAMES = 60 * 30;

// Headless or a window, of the size the environment asks for.
bench::HeadlessGameWorld::Output OutputAsked() {
    bench::HeadlessGameWorld::Output output;
    const char* window = std::getenv("DUPLORA_BENCH_WINDOW");
    if (window != nullptr && std::string(window) == "1") {
        output.mode = host::SdlDisplay::Mode::WINDOWED;
        if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        }
    }
    if (const char* size = std::getenv("DUPLORA_BENCH_SIZE")) {
        std::sscanf(size, "%dx%d", &output.width, &output.height);
    }
    return output;
}

// The main scene on its display, running the game's start-up and then a challenge game.
bench::HeadlessGameWorld& World() {
    static auto* world = new bench::HeadlessGameWorld("duplora-bench-render", OutputAsked());
    return *world;
}

std::int64_t FramePixels() {
    int width = 0;
    int height = 0;
    World().Display().OutputSize(width, height);
    return std::int64_t{width} * height;
}

void BM_FrameMemoryFloor(benchmark::State& state) {
    // More frames than the caches hold, written in turn, so that each is written to memory.
    constexpr std::size_t FRAMES = 8;
    const auto pixels = static_cast<std::size_t>(FramePixels());
    std::vector<std::vector<std::uint32_t>> frames(FRAMES, std::vector<std::uint32_t>(pixels, 1));
    std::size_t next = 0;
    std::uint32_t value = 0;
    for (auto _ : state) {
        std::vector<std::uint32_t>& frame = frames[next++ % FRAMES];
        std::fill(frame.begin(), frame.end(), ++value);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemoryFloor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Opens the challenge game from the home screen once, when the start-up has shown it.
bool StartChallenge() {
    static bool started = false;
    started = started || World().StartChallengeFromHome(MAX_FRAMES);
    return started;
}

// Draws the same scene again and again: the clock stands still, so nothing moves.
void DrawStill(benchmark::State& state, const char* moment, const std::function<bool()>& reached,
               bool whole = false) {
    bench::HeadlessGameWorld& world = World();
    if (!world.Error().empty()) {
        state.SkipWithError(world.Error().c_str());
        return;
    }
    if (!StartChallenge()) {
        state.SkipWithError("the start-up never showed the home screen");
        return;
    }
    if (!world.RunUntil(moment, reached, MAX_FRAMES)) {
        state.SkipWithError((std::string("the round never reached its moment: ") + moment).c_str());
        return;
    }
    // Caches fill in the first frames of a moment (a large resampled copy over several).
    for (int i = 0; i < 10; ++i) {
        world.Step(0.0);
    }
    if (const char* shots = std::getenv("DUPLORA_BENCH_SHOTS")) {
        world.Backend()->SaveScreenshot(std::filesystem::path(shots) / (std::string(moment) + ".png"));
    }
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCounter::Count();
        if (whole) {
            world.Backend()->RedrawWhole();
        }
        world.Step(0.0);
        allocations += bench::AllocationCounter::Count() - before;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // What the frame drew: quads, and pixels in millions; drawn whole, what it would draw.
    state.counters["quads_drawn"] = world.Backend()->LastFrame().drawn;
    state.counters["mpixels"] = static_cast<double>(world.Backend()->LastFrame().pixels) / 1e6;
    world.Backend()->RedrawWhole();
    world.Step(0.0);
    state.counters["whole_mpixels"] = static_cast<double>(world.Backend()->LastFrame().pixels) / 1e6;
}

// Frames at 60 Hz, each asking `beforeFrame` first, from the round in play (when `inPlay`) or from
// wherever the game is; counts the share of the frame drawn again.
void DrawRunning(benchmark::State& state, bool inPlay, const std::function<void()>& beforeFrame) {
    bench::HeadlessGameWorld& world = World();
    if (!StartChallenge()) {
        state.SkipWithError("the start-up never showed the home screen");
        return;
    }
    if (inPlay && !world.RunUntil(
                      "play", [] { return bench::RoundMoments::InPlay(); }, MAX_FRAMES)) {
        state.SkipWithError("the round never reached its moment: play");
        return;
    }
    std::int64_t presented = 0;
    for (auto _ : state) {
        beforeFrame();
        world.Step(bench::HeadlessGameWorld::FRAME);
        presented += world.Backend()->LastFrame().presented;
    }
    state.counters["changed_share"] =
        static_cast<double>(presented) /
        static_cast<double>(FramePixels() * std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_FrameDuringSplash(benchmark::State& state) {
    DrawStill(state, "splash", [] { return bench::RoundMoments::ReadyCentred(); });
}
BENCHMARK(BM_FrameDuringSplash)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FrameDuringCurtain(benchmark::State& state) {
    // Google Benchmark calls a benchmark more than once; the world remembers what it went through.
    static bool splashSeen = false;
    DrawStill(state, "curtain", [] { return bench::RoundMoments::CurtainClosedAfterSplash(splashSeen); });
}
BENCHMARK(BM_FrameDuringCurtain)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FrameInPlay(benchmark::State& state) {
    DrawStill(state, "play", [] { return bench::RoundMoments::InPlay(); });
}
BENCHMARK(BM_FrameInPlay)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FrameInPlayWhole(benchmark::State& state) {
    DrawStill(
        state, "play", [] { return bench::RoundMoments::InPlay(); }, true);
}
BENCHMARK(BM_FrameInPlayWhole)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FrameGaugeRunning(benchmark::State& state) {
    DrawRunning(state, true, [] {});
}
// Ten seconds of the round, well inside its time.
BENCHMARK(BM_FrameGaugeRunning)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_ResizeInPlay(benchmark::State& state) {
    bench::HeadlessGameWorld& world = World();
    if (!StartChallenge() || !world.RunUntil(
                                 "play", [] { return bench::RoundMoments::InPlay(); }, MAX_FRAMES)) {
        state.SkipWithError("the round never reached its moment: play");
        return;
    }
    double worst = 0.0;
    int step = 0;
    for (auto _ : state) {
        const float width = 1600.0f + 8.0f * static_cast<float>(step++);
        world.App().SetScreenSize({width, width * 9.0f / 16.0f});
        for (int frame = 0; frame < 4; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            world.Step(0.0);
            worst = std::max(
                worst,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    world.App().SetScreenSize({static_cast<float>(host::SdlDisplay::HEADLESS_WIDTH),
                               static_cast<float>(host::SdlDisplay::HEADLESS_HEIGHT)});
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_ResizeInPlay)->Unit(benchmark::kMillisecond)->Iterations(30);

constexpr float ZOOM = 2.5f;

const host::Object* LeftPicture() {
    return bench::RoundMoments::Descendant(
        bench::RoundMoments::Descendant(bench::RoundMoments::InGame(), "LeftBoard"), "Picture");
}

// In play, once the boards are zoomed and panned: until then each call asks for the next step, as a
// player would, by the wheel on the left board (again, while the round is not yet in play for the
// zoom: the curtains are still arriving) and then a drag there.
bool ZoomedInPlay() {
    static bool panned = false;
    const host::Object* picture = LeftPicture();
    if (!bench::RoundMoments::InPlay() || picture == nullptr) {
        return false;
    }
    host::Application& app = World().App();
    const host::Vector2 point = picture->parent()->TransformPoint({150.0f, -100.0f});
    if (picture->localScale().x <= 1.0f) {
        app.PostEvent(host::PlatformEvent::Wheel(point, std::log(ZOOM) /
                                                            std::log(host::EventSystem::WHEEL_NOTCH_ZOOM)));
        return false;
    }
    if (!panned) {
        panned = true;
        const host::Vector2 moved = point + host::Vector2(80.0f, 50.0f);
        app.PostEvent(host::PlatformEvent::Down(point));
        app.PostEvent(host::PlatformEvent::Move(moved));
        app.PostEvent(host::PlatformEvent::Up(moved));
        return false;
    }
    return true;
}

void BM_FrameInPlayZoomed(benchmark::State& state) {
    DrawStill(state, "play_zoomed", ZoomedInPlay);
    if (const host::Object* picture = LeftPicture()) {
        state.counters["zoom"] = picture->localScale().x;
    }
}
BENCHMARK(BM_FrameInPlayZoomed)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FramePanning(benchmark::State& state) {
    const host::Object* picture = LeftPicture();
    if (picture == nullptr || picture->localScale().x <= 1.0f) {
        state.SkipWithError("the boards are not zoomed");
        return;
    }
    host::Application& app = World().App();
    const host::Vector2 point = picture->parent()->TransformPoint({0.0f, 0.0f});
    app.PostEvent(host::PlatformEvent::Down(point));
    app.PostEvent(host::PlatformEvent::Move(point + host::Vector2(40.0f, 0.0f)));
    World().Step(0.0);
    float step = 3.0f;
    for (auto _ : state) {
        app.PostEvent(host::PlatformEvent::Move(point + host::Vector2(40.0f + step, 0.0f)));
        World().Step(0.0);
        step = -step;
    }
    app.PostEvent(host::PlatformEvent::Up(point));
    World().Step(0.0);
}
BENCHMARK(BM_FramePanning)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FrameLive(benchmark::State& state) {
    static auto* player = new AutoPlayer(World().App(), AutoPlayer::Settings{7});
    DrawRunning(state, false, [] { player->BeforeFrame(); });
    state.counters["rounds_cleared"] = player->roundsCleared();
}
// A minute of play, through rounds, popups and curtains.
BENCHMARK(BM_FrameLive)->Unit(benchmark::kMillisecond)->Iterations(3600);

} // namespace
