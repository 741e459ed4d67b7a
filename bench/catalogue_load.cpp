// Loading the whole puzzle catalogue from the generated pack as the game does at start-up: every record
// read and every picture's header, with no picture decoded (that happens when a screen shows it).
// Target: under 150 ms on one core. The "pixel_bytes" counter is what the pack's pictures would take
// decoded all at once (RGBA, every picture, patch and cover counted once), the figure the pack's
// budget bounds.

#include "content/PuzzleDataBase.hpp"
#include "host/ResourceStore.hpp"

#include <benchmark/benchmark.h>

#include <set>

namespace {

std::size_t PixelBytes(const content::PuzzleDataBase& catalogue) {
    std::set<const host::Sprite*> sprites;
    auto count = [&sprites](const std::shared_ptr<const host::Sprite>& sprite) {
        if (sprite) {
            sprites.insert(sprite.get());
        }
    };
    for (const auto& picture : catalogue.MainPuzzleData()) {
        count(picture->ImageSprite());
        count(picture->PuzzleThemeData()->ThemeMainImage());
        for (const auto& part : picture->PuzzleImageParts()) {
            count(part.PartSprite());
        }
    }
    std::size_t bytes = 0;
    for (const host::Sprite* sprite : sprites) {
        bytes += static_cast<std::size_t>(sprite->Width()) * static_cast<std::size_t>(sprite->Height()) * 4;
    }
    return bytes;
}

void BM_CatalogueLoad(benchmark::State& state) {
    std::size_t bytes = 0;
    std::size_t pictures = 0;
    for (auto _ : state) {
        // A fresh store each time, so that every record and every picture's header is read again.
        host::ResourceStore store(DUPLORA_TEST_ASSETS_DIR);
        const auto loaded = content::PuzzleDataBase::Load(store);
        if (!loaded) {
            state.SkipWithError("the pack did not load; build the assets target first");
            return;
        }
        const auto& catalogue = loaded.Value();
        bytes = PixelBytes(*catalogue);
        pictures = catalogue->MainPuzzleData().size();
        benchmark::DoNotOptimize(catalogue.get());
    }
    state.counters["pictures"] = static_cast<double>(pictures);
    state.counters["pixel_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

} // namespace
