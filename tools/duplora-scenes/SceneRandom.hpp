#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace scenes {

// The generator's only source of chance. It is its own algorithm (SplitMix64) rather than a standard
// distribution, because the pictures must come out byte for byte the same with every compiler and
// standard library: the pack's part positions are derived from them.
class SceneRandom {
public:
    explicit SceneRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    // Uniform in [low, high).
    double Range(double low, double high);
    // Uniform in [low, high], both included.
    int Int(int low, int high);
    bool Chance(double probability);

    template <typename T> T Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
    }
    template <typename T> T Pick(std::initializer_list<T> items) { return Pick(std::vector<T>(items)); }

    template <typename T> void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[static_cast<std::size_t>(Int(0, static_cast<int>(i) - 1))]);
        }
    }

private:
    std::uint64_t _state;
};

} // namespace scenes
