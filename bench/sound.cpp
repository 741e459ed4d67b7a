// What sound costs the game: starting a fire-and-forget sound on the main loop (the call nearly every
// effect and button uses), through the null device and through the SDL mixer on its dummy output, a
// short effect kept decoded and a title that streams (its file opened and checked at every play); and
// loading the audio catalogue with every clip of the content pack, as the sound manager's start-up
// does, beside decoding every clip's samples in full.

#include "framework/DataManager.hpp"
#include "host/Application.hpp"
#include "host/AudioClip.hpp"
#include "host/HostLog.hpp"
#include "host/ManualClock.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "host/sdl/SdlAudioDevice.hpp"
#include "sound/AudioDataBase.hpp"
#include "sound/SoundManager.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The sound manager after its start-up over the shipped catalogue.
class World {
public:
    explicit World(bool mixer) {
        host::HostLog::SetStandardErrorEnabled(false);
        auto clock = std::make_unique<host::ManualClock>();
        _clock = clock.get();
        _app = std::make_unique<host::Application>(std::move(clock));
        if (mixer) {
            // The mixer's work without a sound card: the dummy output consumes what is mixed.
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (auto device = host::SdlAudioDevice::Open()) {
                _app->SetAudioDevice(std::move(device));
            } else {
                _error = "no mixer output";
            }
        }
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        // In the game the data manager exists before any sound asks it for the sound setting.
        content::DataManager::Instance();
        manager = SoundManager::Instance();
        manager->StartCoroutine(manager->Init());
        Tick(1);
    }

    ~World() {
        _app.reset();
        host::ResourceStore::Instance().SetRoot({});
    }

    // Frames of the longest step the clock allows, so that timed destroys come due quickly.
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            _clock->Advance(0.1);
            _app->Tick();
        }
    }

    const std::string& error() const { return _error; }

    SoundManager* manager = nullptr;

private:
    host::ManualClock* _clock = nullptr;
    std::unique_ptr<host::Application> _app;
    std::string _error;
};

void BM_PlayUISoundInstance(benchmark::State& state) {
    World world(state.range(0) == 1);
    if (!world.error().empty()) {
        state.SkipWithError(world.error().c_str());
        return;
    }
    const std::string key = state.range(1) == 1 ? "ui_title_readygo" : "ui_popup_open";
    // Played once before timing, so that the mixer has loaded the clip as it has in a running game.
    const std::size_t live = host::Object::LiveCount();
    world.manager->PlayUISoundInstance(key);
    if (host::Object::LiveCount() != live + 1) {
        state.SkipWithError("the sound made no temporary object");
        return;
    }
    world.Tick(10);
    int played = 0;
    for (auto _ : state) {
        world.manager->PlayUISoundInstance(key);
        // Let the temporary objects of a burst be destroyed, as the frames of a game would.
        if (++played % 32 == 0) {
            state.PauseTiming();
            world.Tick(10);
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::string(state.range(0) == 1 ? "SDL mixer, dummy output" : "null device") + ", " + key);
}
BENCHMARK(BM_PlayUISoundInstance)->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

void BM_LoadAudioCatalogue(benchmark::State& state) {
    host::HostLog::SetStandardErrorEnabled(false);
    std::size_t clips = 0;
    for (auto _ : state) {
        // A fresh root forgets every asset loaded before, so each round reads the whole pack again.
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        const auto catalogue = AudioDataBase::Load(SoundManager::AUDIO_DATA_PATH);
        if (!catalogue) {
            state.SkipWithError("no audio catalogue in the content pack");
            break;
        }
        clips = catalogue->Count();
        benchmark::DoNotOptimize(catalogue);
    }
    host::ResourceStore::Instance().SetRoot({});
    state.counters["clips"] = static_cast<double>(clips);
}
BENCHMARK(BM_LoadAudioCatalogue)->Unit(benchmark::kMillisecond);

void BM_DecodeEveryClipInFull(benchmark::State& state) {
    host::HostLog::SetStandardErrorEnabled(false);
    host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
    const auto catalogue = AudioDataBase::Load(SoundManager::AUDIO_DATA_PATH);
    host::ResourceStore::Instance().SetRoot({});
    if (!catalogue) {
        state.SkipWithError("no audio catalogue in the content pack");
        return;
    }
    std::int64_t bytesRead = 0;
    for (auto _ : state) {
        for (const AudioDataInfo& entry : catalogue->AudioDataInfoList()) {
            const auto& clip = entry.audioClipInfo().Clip();
            benchmark::DoNotOptimize(clip->WithSamples());
            bytesRead += static_cast<std::int64_t>(std::filesystem::file_size(clip->Path()));
        }
    }
    state.SetBytesProcessed(bytesRead);
}
BENCHMARK(BM_DecodeEveryClipInFull)->Unit(benchmark::kMillisecond);

} // namespace
