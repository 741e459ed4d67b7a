/*
 * Picks a random index below n, either evenly from the current random source by redrawing values
 * that would bias it, or from a generator the caller supplies.
 */
#include "util/Extenstions.hpp"

#include <array>
#include <cassert>
#include <climits>
#include <cstdint>
#include <limits>

std::size_t Extenstions::DrawIndex(std::size_t n) {
    assert(n >= 1 && "a draw needs at least one index to choose from");
    // The fewest bytes whose largest value reaches n; 7 bytes keep every product below 2^64.
    std::size_t byteCount = 1;
    std::uint64_t largest = 0xFF;
    while (largest < n && byteCount < 7) {
        ++byteCount;
        largest = (largest << CHAR_BIT) | 0xFF;
    }
    const std::uint64_t count = n;
    // For n = 10 one byte is drawn and 250 values are accepted: 249 gives index 9, while 250 to
    // 255 are redrawn, as they would favour indices 0 to 5.
    const std::uint64_t accepted = count * (largest / count);
    host::RandomSource& source = host::RandomSource::Current();
    std::array<std::uint8_t, 7> bytes{};
    for (;;) {
        source.GetBytes(std::span<std::uint8_t>(bytes.data(), byteCount));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < byteCount; ++i) {
            value = (value << CHAR_BIT) | bytes[i];
        }
        if (value < accepted) {
            return static_cast<std::size_t>(value % count);
        }
    }
}

std::size_t Extenstions::PseudoRandomIndex(host::RandomGenerator& random, std::size_t n) {
    // Keeps the cast to `int` below from overflowing.
    assert(n <= static_cast<std::size_t>(std::numeric_limits<int>::max()) &&
           "the pseudo-random shuffle takes at most 2^31 - 1 elements");
    return static_cast<std::size_t>(random.Range(0, static_cast<int>(n)));
}
