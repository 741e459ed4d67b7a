/*
 * Expands one 64-bit seed into four 32-bit state words and steps them to produce raw 32-bit draws.
 * Every other draw is built on NextBits: Value scales its top 24 bits, the float Range stretches
 * Value, and Next goes through the integer Range. The sequence therefore depends on the order and
 * kind of calls as well as on the seed.
 */
#include "host/RandomGenerator.hpp"

#include <limits>

namespace host {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must be from 1 to 31: at 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    // Spreading the seed this way never gives the all-zero state the generator cannot leave.
    const std::uint64_t a = SplitMix(seed);
    const std::uint64_t b = SplitMix(seed);
    _state[0] = static_cast<std::uint32_t>(a);
    _state[1] = static_cast<std::uint32_t>(a >> 32);
    _state[2] = static_cast<std::uint32_t>(b);
    // The forced low bit keeps this word nonzero whatever the seed.
    _state[3] = static_cast<std::uint32_t>(b >> 32) | 1U;
}

std::uint32_t RandomGenerator::NextBits() {
    const std::uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    // Taken before the steps below change _state[1].
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Widened before subtracting, since the full int range spans 4294967295, which overflows an
    // int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejecting the top partial block keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t bits = NextBits();
    // With a span of 10, limit is 4294967290, so the six highest draws are thrown away and drawn
    // again.
    while (bits >= limit) {
        bits = NextBits();
    }
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextBits() >> 8) / static_cast<float>((1U << 24) - 1);
}

int RandomGenerator::Next() {
    return Range(0, std::numeric_limits<int>::max());
}

} // namespace host
