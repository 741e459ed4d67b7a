#pragma once

#include "host/PlatformEvent.hpp"

#include <vector>

namespace host {

// Where platform events come from (the SDL window, or nothing when headless).
//
// Contract: `Poll` is called once per frame, first thing, on the main loop; it appends the events that
// arrived since the last call, in order, and must not block.
class EventSource {
public:
    virtual ~EventSource() = default;
    virtual void Poll(std::vector<PlatformEvent>& events) = 0;
};

} // namespace host
