// Frame cost of the engine layer and allocations of the routine scheduler.
//
// BM_Frame: one frame of a scene with 2,000 objects (each with a component that updates), 200 running
// tweens and 100 waiting routines. Target: under 0.2 ms per frame on one core.
// BM_StartFinishRoutines: starting and finishing 10,000 routines (each waits one frame). Counter
// `allocs_beyond_frames` is the number of heap allocations per batch beyond the 10,000 coroutine
// frames, counted with the replaced operator new below. Target: zero.

#include "host/Application.hpp"
#include "host/Component.hpp"
#include "host/ManualClock.hpp"
#include "host/Object.hpp"
#include "host/Routine.hpp"
#include "host/Tween.hpp"

#include "support/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public host::Component {
public:
    float angle = 0.0f;
    host::Routine WaitLong() { co_await host::WaitForSeconds(1e9); }
    host::Routine WaitOneFrame() { co_await host::WaitForNextFrame(); }

protected:
    void Update() override { angle += 1.0f; }
};

struct World {
    host::ManualClock* clock = nullptr;
    std::unique_ptr<host::Application> app;
    World() {
        auto manual = std::make_unique<host::ManualClock>();
        clock = manual.get();
        app = std::make_unique<host::Application>(std::move(manual));
    }
    void Tick() {
        clock->Advance(1.0 / 60.0);
        app->Tick();
    }
};

void BM_Frame(benchmark::State& state) {
    World world;
    std::vector<host::Object*> objects;
    for (int root = 0; root < 200; ++root) {
        host::Object* parent = host::Object::Create("Root");
        objects.push_back(parent);
        parent->AddComponent<Spinner>();
        for (int child = 0; child < 9; ++child) {
            host::Object* object = host::Object::Create("Child", parent);
            object->AddComponent<Spinner>();
            objects.push_back(object);
        }
    }
    for (int i = 0; i < 200; ++i) {
        host::Tween::Scale(objects[static_cast<std::size_t>(i) * 10], {2.0f, 2.0f}, 1.0f).SetLoopPingPong();
    }
    for (int i = 0; i < 100; ++i) {
        auto* spinner = objects[static_cast<std::size_t>(i)]->GetComponent<Spinner>();
        spinner->StartCoroutine(spinner->WaitLong());
    }
    world.Tick();
    for (auto _ : state) {
        world.Tick();
    }
    state.counters["objects"] = static_cast<double>(host::Object::LiveCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_StartFinishRoutines(benchmark::State& state) {
    World world;
    auto* spinner = host::Object::Create("Owner")->AddComponent<Spinner>();
    constexpr int COUNT = 10000;
    // One batch first, so that the scheduler's tables have grown to their working size.
    for (int i = 0; i < COUNT; ++i) {
        spinner->StartCoroutine(spinner->WaitOneFrame());
    }
    world.Tick();
    std::size_t beyondFrames = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCounter::Count();
        for (int i = 0; i < COUNT; ++i) {
            spinner->StartCoroutine(spinner->WaitOneFrame());
        }
        world.Tick();
        beyondFrames = bench::AllocationCounter::Count() - before - COUNT;
    }
    state.counters["allocs_beyond_frames"] = static_cast<double>(beyondFrames);
}
BENCHMARK(BM_StartFinishRoutines)->Unit(benchmark::kMillisecond);

} // namespace
