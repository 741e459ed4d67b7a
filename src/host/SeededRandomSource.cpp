/*
 * Bytes and seeds advance one shared generator, so each request shifts the results of later ones.
 */
#include "host/SeededRandomSource.hpp"

namespace host {

void SeededRandomSource::GetBytes(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(_generator.NextBits() >> 24);
    }
}

RandomGenerator SeededRandomSource::NewGenerator() {
    // Drawn in its own statement because the operands of | have no fixed evaluation order.
    const std::uint64_t high = _generator.NextBits();
    return RandomGenerator((high << 32) | _generator.NextBits());
}

} // namespace host
