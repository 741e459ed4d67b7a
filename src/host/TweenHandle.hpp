#pragma once

#include <cstdint>

namespace host {

// Refers to a tween. Inert once the tween has completed or was cancelled, even after its storage was
// reused. A default handle refers to nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::uint32_t slot, std::uint64_t serial) : _slot(slot), _serial(serial) {}

    bool IsActive() const;
    // Ends the tween where it is, without its completion callback.
    void Cancel() const;

    std::uint32_t slot() const { return _slot; }
    std::uint64_t serial() const { return _serial; }

private:
    std::uint32_t _slot = 0;
    std::uint64_t _serial = 0;
};

} // namespace host
