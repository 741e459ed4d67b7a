#pragma once

#include "host/Clock.hpp"

#include <cassert>

namespace host {

// A clock that moves only when told: tests and the `--fixed-dt` mode step it by a fixed delta per
// frame.
class ManualClock final : public Clock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) {
        assert(seconds >= 0.0 && "a clock never goes back");
        _now += seconds;
    }

private:
    double _now = 0.0;
};

} // namespace host
