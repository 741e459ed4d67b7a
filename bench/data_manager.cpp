// The theme selection asks for every theme's summary each time it is shown; the list must cost well
// under 50 microseconds. Measured over a catalogue larger than the shipped one: 12 themes of 10
// pictures, a third of them completed.

#include "framework/DataManager.hpp"
#include "host/Application.hpp"
#include "host/ManualClock.hpp"
#include "host/PreferenceStore.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int THEMES = 12;
constexpr int PICTURES_PER_THEME = 10;

void GetThemaInfoList(benchmark::State& state) {
    host::Application application(std::make_unique<host::ManualClock>());
    std::vector<std::shared_ptr<const content::PuzzleImageData>> pictures;
    for (int theme = 0; theme < THEMES; ++theme) {
        const auto descriptor = std::make_shared<const content::PuzzleThemeData>(
            "Theme " + std::to_string(theme), nullptr, THEMES - theme);
        for (int picture = 0; picture < PICTURES_PER_THEME; ++picture) {
            const std::string id = std::to_string(theme * PICTURES_PER_THEME + picture);
            if (picture % 3 == 0) {
                host::PreferenceStore::Instance().SetInt(id + "_THEME_BASIC", 1);
            }
            pictures.push_back(std::make_shared<const content::PuzzleImageData>(
                id, descriptor, nullptr, std::vector<content::PuzzleImagePart>{}));
        }
    }
    content::DataManager* manager = content::DataManager::Instance();
    manager->SetPuzzleDataBase(std::make_shared<const content::PuzzleDataBase>(
        std::move(pictures), content::PuzzleModeData(), content::PuzzleModeData(),
        content::PuzzleModeData()));
    manager->StartCoroutine(manager->Init());

    for (auto _ : state) {
        std::vector<content::ThemeInfo> list = manager->GetThemaInfoList();
        benchmark::DoNotOptimize(list.data());
    }
}

} // namespace

BENCHMARK(GetThemaInfoList)->Unit(benchmark::kMicrosecond);
