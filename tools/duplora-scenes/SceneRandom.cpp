/*
 * Turns a seed into a repeatable stream of numbers. Range, Int and Chance each take exactly one
 * step of _state through Next, so an added or reordered call shifts every later result.
 */
#include "SceneRandom.hpp"

namespace scenes {

std::uint64_t SceneRandom::Next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double SceneRandom::Range(double low, double high) {
    // The top 53 bits fill a double's precision exactly, so the quotient stays below 1.
    const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    return low + (high - low) * unit;
}

int SceneRandom::Int(int low, int high) {
    // Needs low <= high: Int(0, -1), as from picking out of an empty list, would make the span 0
    // and divide by it.
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
}

bool SceneRandom::Chance(double probability) {
    return Range(0.0, 1.0) < probability;
}

} // namespace scenes
