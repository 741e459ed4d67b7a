// The layout of the whole main scene (every screen and popup, shown or not, with a challenge game
// running) after the window changes shape, and the layout pass of a frame where nothing changed size,
// which must place nothing.

#include "support/HeadlessGameWorld.hpp"

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/Object.hpp"
#include "ingame/InGameState.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr host::Vector2 PHONE{2340.0f, 1080.0f};
constexpr host::Vector2 TABLET{2048.0f, 1536.0f};
constexpr int MAX_FRAMES = 60 * 60;

bench::HeadlessGameWorld& World() {
    static bench::HeadlessGameWorld* world = [] {
        auto* made = new bench::HeadlessGameWorld("duplora-bench-layout");
        made->SetDrawing(false);
        host::Application::Current().SetSafeAreaInsets(120.0f, 0.0f, 0.0f, 40.0f);
        if (made->StartChallengeFromHome(MAX_FRAMES)) {
            made->RunUntil(
                "the challenge game", [] { return bench::HeadlessGameWorld::IsTop(InGameState::STATE_NAME); },
                MAX_FRAMES);
        }
        return made;
    }();
    return *world;
}

// The layout pass of a frame, as the application runs it, for a window of `size`.
void Layout(host::Vector2 size) {
    host::Application& application = host::Application::Current();
    application.SetScreenSize(size);
    const host::Rect safeArea = application.safeArea();
    for (host::Canvas* canvas : host::Canvas::ActiveCanvases()) {
        canvas->Layout(size, safeArea);
    }
}

void BM_WholeSceneLayoutAfterAResize(benchmark::State& state) {
    if (!World().Error().empty()) {
        state.SkipWithError(World().Error().c_str());
        return;
    }
    const std::size_t before = host::Object::LayoutCount();
    bool phone = false;
    for (auto _ : state) {
        phone = !phone;
        Layout(phone ? PHONE : TABLET);
    }
    state.counters["placements"] = benchmark::Counter(
        static_cast<double>(host::Object::LayoutCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(host::Object::LiveCount());
}
BENCHMARK(BM_WholeSceneLayoutAfterAResize)->Unit(benchmark::kMicrosecond);

void BM_LayoutOfAFrameWhereNothingChangedSize(benchmark::State& state) {
    if (!World().Error().empty()) {
        state.SkipWithError(World().Error().c_str());
        return;
    }
    Layout(PHONE);
    const std::size_t before = host::Object::LayoutCount();
    for (auto _ : state) {
        Layout(PHONE);
    }
    const std::size_t placements = host::Object::LayoutCount() - before;
    if (placements != 0) {
        state.SkipWithError("a frame where nothing changed size laid objects out");
    }
    state.counters["placements"] = static_cast<double>(placements);
}
BENCHMARK(BM_LayoutOfAFrameWhereNothingChangedSize)->Unit(benchmark::kNanosecond);

} // namespace
