#pragma once

#include "host/Clock.hpp"

#include <chrono>

namespace host {

// The monotonic system clock, for the game itself.
class RealClock final : public Clock {
public:
    RealClock() : _origin(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
    }

private:
    std::chrono::steady_clock::time_point _origin;
};

} // namespace host
