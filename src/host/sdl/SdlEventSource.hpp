#pragma once

#include "host/EventSource.hpp"
#include "host/Vector2.hpp"

namespace host {

class ConsoleOverlay;
class SdlDisplay;

// The platform events of an SDL display, mapped by `SdlEventMapper`. The console overlay, when there
// is one, sees every event first and keeps those it uses (its toggle key, and input while it is open).
// A change of the drawing area's size is reported as a resize, the first poll included, so that the
// overlay's canvases always lay out for the real screen.
class SdlEventSource final : public EventSource {
public:
    SdlEventSource(const SdlDisplay& display, ConsoleOverlay* overlay);

    void Poll(std::vector<PlatformEvent>& events) override;

private:
    const SdlDisplay& _display;
    ConsoleOverlay* _overlay;
    Vector2 _reportedSize;
};

} // namespace host
