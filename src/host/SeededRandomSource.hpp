#pragma once

#include "host/RandomSource.hpp"

#include <cstdint>

namespace host {

// Randomness that repeats: bytes and generator seeds all drawn from one generator seeded with a number,
// so that a run with the same seed, input and clock plays the same pictures in the same order (an
// auto-played run, a screenshot compared with another). Not for anything that has to be unguessable.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : _generator(seed) {}

    void GetBytes(std::span<std::uint8_t> bytes) override;
    RandomGenerator NewGenerator() override;

private:
    RandomGenerator _generator;
};

} // namespace host
