#pragma once

#include <cstdint>

namespace host {

// Refers to a started routine. A handle to a routine that has ended (returned or stopped) is inert:
// `IsRunning` is false and stopping it does nothing, even after its storage was reused. A default
// handle is empty; the game uses empty handles for "no routine".
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint32_t slot, std::uint64_t serial) : _slot(slot), _serial(serial) {}

    // Set, whether or not the routine still runs.
    bool IsEmpty() const { return _serial == 0; }
    explicit operator bool() const { return !IsEmpty(); }
    bool IsRunning() const;
    // Stops the routine wherever it was started (the same as its owner's `StopCoroutine`).
    void Stop() const;
    void Reset() { *this = RoutineHandle{}; }

    std::uint32_t slot() const { return _slot; }
    std::uint64_t serial() const { return _serial; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint32_t _slot = 0;
    std::uint64_t _serial = 0;
};

} // namespace host
