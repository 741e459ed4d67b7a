// The output stage's soft limiter on one second of 48 kHz stereo that keeps it busy (a mix well over
// full scale, so every frame is turned down). Target: under 2 % of one core, that is under 20 ms for
// each second of sound.

#include "host/SoftLimiter.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int RATE = 48000;
constexpr std::size_t BUFFER_FRAMES = 1024;

void BM_SoftLimiterSecond(benchmark::State& state) {
    std::vector<float> loud(static_cast<std::size_t>(RATE) * 2);
    for (std::size_t f = 0; f < RATE; ++f) {
        const double t = static_cast<double>(f) / RATE;
        const float value = static_cast<float>(3.0 * std::sin(2.0 * std::numbers::pi * 440.0 * t) +
                                               2.0 * std::sin(2.0 * std::numbers::pi * 1250.0 * t));
        loud[f * 2] = value;
        loud[f * 2 + 1] = -value;
    }
    host::SoftLimiter limiter(RATE, 2);
    std::vector<float> mix(loud.size());
    for (auto _ : state) {
        state.PauseTiming();
        mix = loud;
        state.ResumeTiming();
        for (std::size_t at = 0; at < mix.size(); at += BUFFER_FRAMES * 2) {
            limiter.Process(std::span<float>(mix).subspan(at, std::min(BUFFER_FRAMES * 2, mix.size() - at)));
        }
        benchmark::DoNotOptimize(mix.data());
    }
    state.counters["seconds_of_sound"] = benchmark::Counter(static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SoftLimiterSecond)->Unit(benchmark::kMillisecond);

} // namespace
