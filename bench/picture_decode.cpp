// What a round's picture costs the main loop when the round starts. A shipped 512 x 512 puzzle picture
// and its patches are decoded whole ("decode on the spot": what the main loop would spend without the
// worker) and, with the worker, only handed over: the file read and the queueing, then the hand-over of
// the finished pixels, with the worker's decoding left out of the time. Target: the hand-over well
// under a millisecond, so that no frame at a round's start comes near 16 ms.

#include "host/ResourceStore.hpp"
#include "host/Sprite.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The picture and five patches of the first street scene.
std::vector<std::string> RoundPictures() {
    std::vector<std::string> paths{"Sprites/Puzzles/street_01"};
    for (int i = 0; i < 5; ++i) {
        paths.push_back("Sprites/Puzzles/street_01/part_0" + std::to_string(i));
    }
    return paths;
}

void Show(benchmark::State& state, bool onWorker) {
    const std::vector<std::string> paths = RoundPictures();
    for (auto _ : state) {
        state.PauseTiming();
        host::ResourceStore store(DUPLORA_TEST_ASSETS_DIR);
        store.SetDecoding(onWorker ? host::ResourceStore::Decoding::ON_WORKER
                                   : host::ResourceStore::Decoding::ON_THE_SPOT);
        std::vector<std::shared_ptr<const host::Sprite>> sprites;
        for (const std::string& path : paths) {
            sprites.push_back(store.Load<host::Sprite>(path));
            if (!sprites.back()) {
                state.SkipWithError("the pack did not load; build the assets target first");
                return;
            }
        }
        state.ResumeTiming();
        for (const auto& sprite : sprites) {
            sprite->Prepare();
        }
        if (onWorker) {
            // The frames in between, while the worker decodes, are not the main loop's time.
            state.PauseTiming();
            for (const auto& sprite : sprites) {
                while (!sprite->Prepare()) {
                }
            }
            state.ResumeTiming();
        }
        std::vector<std::shared_ptr<const host::Texture>> shown;
        for (const auto& sprite : sprites) {
            shown.push_back(sprite->GetTexture());
        }
        benchmark::DoNotOptimize(shown.data());
        state.PauseTiming();
        shown.clear();
        sprites.clear();
        state.ResumeTiming();
    }
}

void BM_RoundPictureDecodedOnTheSpot(benchmark::State& state) {
    Show(state, false);
}
BENCHMARK(BM_RoundPictureDecodedOnTheSpot)->Unit(benchmark::kMillisecond);

void BM_RoundPictureHandedOverFromTheWorker(benchmark::State& state) {
    Show(state, true);
}
BENCHMARK(BM_RoundPictureHandedOverFromTheWorker)->Unit(benchmark::kMillisecond);

} // namespace
