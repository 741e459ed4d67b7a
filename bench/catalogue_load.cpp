// Loading the whole puzzle catalogue from the generated pack, every sprite decoded, as the game does at
// start-up. Target: under 150 ms on one core. The "pixel_bytes" counter is the resident size of the
// loaded pack's pixels (RGBA, every picture, patch and cover counted once).

#include "content/PuzzleDataBase.hpp"
#include "host/ResourceStore.hpp"

#include <benchmark/benchmark.h>

#include <set>

namespace {

std::size_t PixelBytes(const content::PuzzleDataBase& catalogue) {
    std::set<const host::Texture*> textures;
    auto count = [&textures](const std::shared_ptr<const host::Sprite>& sprite) {
        if (sprite) {
            textures.insert(sprite->GetTexture().get());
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
    for (const host::Texture* texture : textures) {
        bytes += texture->Pixels().size();
    }
    return bytes;
}

void BM_CatalogueLoad(benchmark::State& state) {
    std::size_t bytes = 0;
    std::size_t pictures = 0;
    for (auto _ : state) {
        // A fresh store each time, so that every record is read and every sprite decoded again.
        host::ResourceStore store(DUPLORA_TEST_ASSETS_DIR);
        const auto catalogue = content::PuzzleDataBase::Load(store);
        if (!catalogue) {
            state.SkipWithError("the pack did not load; build the assets target first");
            return;
        }
        bytes = PixelBytes(*catalogue);
        pictures = catalogue->MainPuzzleData().size();
        benchmark::DoNotOptimize(catalogue.get());
    }
    state.counters["pictures"] = static_cast<double>(pictures);
    state.counters["pixel_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

} // namespace
