#pragma once

#include <cstdint>

namespace synth {

// A small seeded generator (xorshift64*). The pack must render to the same bytes
// on every machine, so no library distribution or global state is involved.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [-1, 1).
    float Bipolar();

private:
    std::uint64_t _state;
};

} // namespace synth
