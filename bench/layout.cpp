// The layout of the whole main scene (every screen and popup, shown or not) after the window changes
// shape, and the layout pass of a frame where nothing changed size, which must place nothing.

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/HostLog.hpp"
#include "host/ManualClock.hpp"
#include "host/Object.hpp"
#include "host/PreferenceStore.hpp"
#include "host/ResourceStore.hpp"
#include "host/SceneManager.hpp"
#include "platform/PlatformServices.hpp"
#include "scenes/MainScene.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr host::Vector2 PHONE{2340.0f, 1080.0f};
constexpr host::Vector2 TABLET{2048.0f, 1536.0f};

// The main scene after its start-up, drawn by nobody.
class SceneWorld {
public:
    SceneWorld() : _dataDir(std::filesystem::temp_directory_path() / "duplora-bench-layout") {
        host::HostLog::SetStandardErrorEnabled(false);
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        host::PreferenceStore::Instance().Open(_dataDir);
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        platform::PlatformServices::OpenDesktop(_dataDir);
        auto clock = std::make_unique<host::ManualClock>();
        _clock = clock.get();
        _app = std::make_unique<host::Application>(std::move(clock));
        _app->SetScreenSize(PHONE);
        _app->SetSafeAreaInsets(120.0f, 0.0f, 0.0f, 40.0f);
        _app->sceneManager().Register(MainScene::SCENE_NAME, &MainScene::Build);
        _loaded = _app->sceneManager().LoadScene(MainScene::SCENE_NAME);
        for (int frame = 0; frame < 300; ++frame) {
            _clock->Advance(1.0 / 60.0);
            _app->Tick();
        }
    }
    // Never destroyed: the game's singletons would go before it at exit.
    static SceneWorld& Instance() {
        static SceneWorld* world = new SceneWorld();
        return *world;
    }
    bool loaded() const { return _loaded; }

    // The layout pass of a frame, as the application runs it, for a window of `size`.
    void Layout(host::Vector2 size) {
        _app->SetScreenSize(size);
        const host::Rect safeArea = _app->safeArea();
        for (host::Canvas* canvas : host::Canvas::ActiveCanvases()) {
            canvas->Layout(size, safeArea);
        }
    }

private:
    std::filesystem::path _dataDir;
    host::ManualClock* _clock = nullptr;
    std::unique_ptr<host::Application> _app;
    bool _loaded = false;
};

void BM_WholeSceneLayoutAfterAResize(benchmark::State& state) {
    SceneWorld& world = SceneWorld::Instance();
    if (!world.loaded()) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    const std::size_t before = host::Object::LayoutCount();
    bool phone = false;
    for (auto _ : state) {
        phone = !phone;
        world.Layout(phone ? PHONE : TABLET);
    }
    state.counters["placements"] = benchmark::Counter(
        static_cast<double>(host::Object::LayoutCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(host::Object::LiveCount());
}
BENCHMARK(BM_WholeSceneLayoutAfterAResize)->Unit(benchmark::kMicrosecond);

void BM_LayoutOfAFrameWhereNothingChangedSize(benchmark::State& state) {
    SceneWorld& world = SceneWorld::Instance();
    if (!world.loaded()) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    world.Layout(PHONE);
    const std::size_t before = host::Object::LayoutCount();
    for (auto _ : state) {
        world.Layout(PHONE);
    }
    const std::size_t placements = host::Object::LayoutCount() - before;
    if (placements != 0) {
        state.SkipWithError("a frame where nothing changed size laid objects out");
    }
    state.counters["placements"] = static_cast<double>(placements);
}
BENCHMARK(BM_LayoutOfAFrameWhereNothingChangedSize)->Unit(benchmark::kNanosecond);

} // namespace
