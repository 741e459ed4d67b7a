#pragma once

#include "host/RandomSource.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

// A random source for tests: hands out the given bytes in order, and generators seeded with
// `firstSeed`, `firstSeed + 1`, ... so that a run is repeatable. Asking for more bytes than were given
// yields zeros and is logged, and `Overrun()` tells a test that its script was too short.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<std::uint8_t> bytes = {}, std::uint64_t firstSeed = 1);

    void GetBytes(std::span<std::uint8_t> bytes) override;
    RandomGenerator NewGenerator() override;

    // Appends to the script.
    void AddBytes(std::span<const std::uint8_t> bytes);
    std::size_t RemainingBytes() const { return _bytes.size() - _next; }
    bool Overrun() const { return _overrun; }
    std::size_t GeneratorsMade() const { return _generatorsMade; }

private:
    std::vector<std::uint8_t> _bytes;
    std::size_t _next = 0;
    bool _overrun = false;
    std::uint64_t _nextSeed;
    std::size_t _generatorsMade = 0;
};

} // namespace host
