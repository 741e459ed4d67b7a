#pragma once

#include "host/RandomSource.hpp"

#include <atomic>

namespace host {

// The real randomness: bytes from the kernel's cryptographic generator (getentropy, else /dev/urandom),
// generators seeded from the steady clock.
class SystemRandomSource : public RandomSource {
public:
    void GetBytes(std::span<std::uint8_t> bytes) override;
    RandomGenerator NewGenerator() override;

private:
    // Mixed into each seed so that two generators made in the same clock tick still differ.
    std::atomic<std::uint64_t> _generatorCount{0};
};

} // namespace host
