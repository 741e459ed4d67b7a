// What a screen change costs beyond its fixed waits: a full open transition (loading curtain shown,
// every state unloaded, the new one loaded, the curtain hidden, the state entered) measured as frames
// times per-frame cost, beside the per-frame cost of the same scene standing still.

#include "framework/LoadingScreen.hpp"
#include "framework/State.hpp"
#include "framework/StateManager.hpp"
#include "host/Application.hpp"
#include "host/Debug.hpp"
#include "host/HostLog.hpp"
#include "host/ManualClock.hpp"
#include "host/Object.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double FRAME = 1.0 / 60.0;

class NamedState : public State {
public:
    explicit NamedState(std::string name) : _name(std::move(name)) {}
    std::string stateName() const override { return _name; }

private:
    std::string _name;
};

// The main scene's screen framework with two screens, started and showing "Home".
class World {
public:
    World() {
        // The trace and curtain lines would measure the terminal, not the game.
        host::HostLog::SetStandardErrorEnabled(false);
        auto clock = std::make_unique<host::ManualClock>();
        _clock = clock.get();
        _app = std::make_unique<host::Application>(std::move(clock));

        host::Object* canvas = host::Object::Create("Canvas");
        host::Object* curtainObject = host::Object::Create("LoadingScreen", canvas);
        auto* curtain = curtainObject->AddComponent<LoadingScreen>();
        curtain->SetParts(
            host::Object::Create("Screen", curtainObject), host::Object::Create("Title", curtainObject),
            host::Object::Create("Begin", curtainObject), host::Object::Create("Center", curtainObject),
            host::Object::Create("End", curtainObject));
        host::Object* managerObject = host::Object::Create("StateManager");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<StateManager>();
        std::vector<State*> states;
        for (const char* name : {"Home", "InGame"}) {
            host::Object* screen = host::Object::Create(name, canvas);
            // A screen's worth of widgets, so that a frame has something to walk.
            for (int i = 0; i < 50; ++i) {
                host::Object::Create("Widget", screen);
            }
            states.push_back(screen->AddComponent<NamedState>(name));
        }
        manager->SetStates(states);
        manager->SetStartStateName("Home");
        manager->SetLoadingScreen(curtain);
        manager->SetBlockScreen(host::Object::Create("BlockScreen", canvas));
        managerObject->SetActive(true);
        for (int i = 0; i < 30; ++i) {
            Tick();
        }
    }
    ~World() { host::HostLog::SetStandardErrorEnabled(true); }

    void Tick() {
        _clock->Advance(FRAME);
        _app->Tick();
    }

    StateManager* manager = nullptr;

private:
    host::ManualClock* _clock = nullptr;
    std::unique_ptr<host::Application> _app;
};

void BM_OpenTransition(benchmark::State& state) {
    World world;
    const char* targets[] = {"InGame", "Home"};
    std::int64_t frames = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        if (!world.manager->OpenStateForced(targets[next++ % 2])) {
            state.SkipWithError("the open request was refused");
            break;
        }
        while (world.manager->nowTransitioning()) {
            world.Tick();
            ++frames;
        }
    }
    state.counters["frames_per_transition"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["time_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenTransition)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.Tick();
    }
    state.counters["time_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
