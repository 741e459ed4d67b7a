#pragma once

#include <cstdint>

namespace host {

// A small pseudo-random generator (xoshiro128**). Deterministic for a given seed; the game gets
// clock-seeded ones from `RandomSource::NewGenerator`.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);

    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max], both included.
    float Range(float min, float max);
    // Uniform in [0, 1], both included.
    float Value();
    // Uniform non-negative 32-bit integer below 2^31 - 1.
    int Next();
    std::uint32_t NextBits();

private:
    std::uint32_t _state[4];
};

} // namespace host
