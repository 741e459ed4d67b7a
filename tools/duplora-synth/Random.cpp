#include "Random.hpp"

namespace synth {

Random::Random(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // A zero state would stay zero forever.
    if (_state == 0) {
        _state = 0x2545F4914F6CDD1Dull;
    }
}

std::uint64_t Random::Next() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    return _state * 0x2545F4914F6CDD1Dull;
}

float Random::Bipolar() {
    // The top 24 bits give an exact float in [0, 1).
    return static_cast<float>(Next() >> 40) / static_cast<float>(1u << 23) - 1.0f;
}

} // namespace synth
