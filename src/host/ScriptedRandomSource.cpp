/*
 * Serves bytes through a cursor that only moves forward, so AddBytes can extend the script even
 * after it has run dry. Generators take their seeds from a separate counter, so making one uses up
 * no script bytes.
 */
#include "host/ScriptedRandomSource.hpp"

#include "host/Debug.hpp"

#include <algorithm>

namespace host {

ScriptedRandomSource::ScriptedRandomSource(std::vector<std::uint8_t> bytes, std::uint64_t firstSeed)
    : _bytes(std::move(bytes)), _nextSeed(firstSeed) {}

void ScriptedRandomSource::GetBytes(std::span<std::uint8_t> bytes) {
    const std::size_t available = std::min(bytes.size(), RemainingBytes());
    std::copy_n(_bytes.begin() + static_cast<std::ptrdiff_t>(_next), available, bytes.begin());
    _next += available;
    if (available < bytes.size()) {
        // With 3 bytes left and 5 asked for, the last 2 become zero.
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(available), bytes.end(), std::uint8_t{0});
        if (!_overrun) {
            Debug::LogError("The scripted random source ran out of bytes; zeros follow");
        }
        _overrun = true;
    }
}

RandomGenerator ScriptedRandomSource::NewGenerator() {
    ++_generatorsMade;
    return RandomGenerator(_nextSeed++);
}

void ScriptedRandomSource::AddBytes(std::span<const std::uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

} // namespace host
