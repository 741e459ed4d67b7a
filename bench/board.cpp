// Costs of a board between rounds and of a touch.
//
// BM_SetupRound: `Board::Setup` of a 12-part round on a board whose pool is already large enough,
// followed by one frame. Counters: `objects_made` and `objects_destroyed` per round (target 0),
// `allocs_per_frame` in the frame after the set-up beyond `allocs_per_idle_frame`, those of a frame
// without one (target: the same) and `allocs_per_setup`, the heap
// allocations of the set-up call itself (its routine frame and nothing per token).
// BM_TouchHitTest: one touch on a 12-token board that misses every token, so that every touch area is
// tested, from screen position to the wrong-position report. Target: under 2 us.

#include "ingame/Board.hpp"
#include "content/PuzzleImagePart.hpp"
#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/Image.hpp"
#include "host/ManualClock.hpp"
#include "host/Object.hpp"
#include "host/Sprite.hpp"
#include "host/Texture.hpp"
#include "ingame/InGameWidgets.hpp"

#include "support/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int PARTS = 12;

std::shared_ptr<const host::Sprite> MakeSprite(int side) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side * side * 4), 255);
    return std::make_shared<host::Sprite>(
        std::make_shared<host::Texture>(side, side, std::move(pixels), "bench"), "bench");
}

// A board on an overlay, initialised and grown to hold a 12-part round.
struct World {
    host::ManualClock* clock = nullptr;
    std::unique_ptr<host::Application> app;
    Board* board = nullptr;
    std::shared_ptr<const host::Sprite> picture = MakeSprite(512);
    std::vector<content::PuzzleImagePart> parts;
    int wrongs = 0;

    World() {
        auto manual = std::make_unique<host::ManualClock>();
        clock = manual.get();
        app = std::make_unique<host::Application>(std::move(manual));
        host::Object* canvas = host::Object::Create("Canvas");
        canvas->AddComponent<host::Canvas>();
        board = InGameWidgets::BuildBoard(canvas, "Board", {-480.0f, 0.0f});
        const std::shared_ptr<const host::Sprite> patch = MakeSprite(40);
        for (int i = 0; i < PARTS; ++i) {
            parts.emplace_back(patch, host::Vector2(-200.0f + 36.0f * static_cast<float>(i), 100.0f),
                               content::ImageDifficulty::EASY);
        }
        Run(board->Initialize([](int) {}, [this](host::Vector2) { ++wrongs; }));
        Run(board->Setup(picture, parts, 0, PARTS / 2));
    }

    void Tick() {
        clock->Advance(1.0 / 60.0);
        app->Tick();
    }

    void Run(host::Routine routine) {
        const host::RoutineHandle handle = board->StartCoroutine(std::move(routine));
        while (handle.IsRunning()) {
            Tick();
        }
    }
};

void BM_SetupRound(benchmark::State& state) {
    World world;
    std::size_t made = 0;
    std::size_t destroyed = 0;
    std::size_t setupAllocations = 0;
    std::size_t frameAllocations = 0;
    std::size_t idleFrameAllocations = 0;
    for (auto _ : state) {
        // A frame with no set-up, for what the host itself allocates per frame.
        const std::size_t beforeIdle = bench::AllocationCounter::Count();
        world.Tick();
        idleFrameAllocations += bench::AllocationCounter::Count() - beforeIdle;

        const std::size_t madeBefore = host::Object::CreatedCount();
        const std::size_t destroyedBefore = host::Object::DestroyedCount();
        const std::size_t beforeSetup = bench::AllocationCounter::Count();
        const host::RoutineHandle setup =
            world.board->StartCoroutine(world.board->Setup(world.picture, world.parts, 0, PARTS / 2));
        const std::size_t beforeFrame = bench::AllocationCounter::Count();
        world.Tick();
        frameAllocations += bench::AllocationCounter::Count() - beforeFrame;
        // The parts copy is the caller's, as the in-game state hands each board its own array.
        setupAllocations += beforeFrame - beforeSetup;
        benchmark::DoNotOptimize(setup.IsRunning());
        made += host::Object::CreatedCount() - madeBefore;
        destroyed += host::Object::DestroyedCount() - destroyedBefore;
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["objects_made"] = static_cast<double>(made) / rounds;
    state.counters["objects_destroyed"] = static_cast<double>(destroyed) / rounds;
    state.counters["allocs_per_setup"] = static_cast<double>(setupAllocations) / rounds;
    state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations) / rounds;
    state.counters["allocs_per_idle_frame"] = static_cast<double>(idleFrameAllocations) / rounds;
}
BENCHMARK(BM_SetupRound);

void BM_TouchHitTest(benchmark::State& state) {
    World world;
    world.Tick();
    // Below every patch: each of the 12 areas is tested and none matches.
    const host::Vector2 screen = world.board->mainImage()->gameObject()->TransformPoint({0.0f, -300.0f});
    for (auto _ : state) {
        world.board->OnTouch(screen);
    }
    benchmark::DoNotOptimize(world.wrongs);
}
BENCHMARK(BM_TouchHitTest);

} // namespace
