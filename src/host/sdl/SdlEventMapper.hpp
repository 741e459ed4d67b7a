#pragma once

#include "host/PlatformEvent.hpp"
#include "host/Vector2.hpp"

#include <optional>

union SDL_Event;

namespace host {

// Turns SDL events into the host's platform events: the left mouse button and touch fingers into
// pointer down/move/up in screen pixels (origin bottom left, y up), each finger with its own pointer
// id so that two of them make a pinch; the mouse wheel into wheel notches at the pointer; Escape and the
// Android back key into the back key, window focus into focus gained/lost, a size change into a resize, a
// quit request into a quit. Everything else is dropped.
class SdlEventMapper {
public:
    // What the mapping needs to know of the window: its size in window units (mouse coordinates) and
    // the renderer's output size in pixels (the screen of the overlay; larger on a high-DPI screen).
    struct Screen {
        Vector2 windowSize;
        Vector2 outputSize;
    };

    static std::optional<PlatformEvent> Map(const SDL_Event& event, const Screen& screen);
};

} // namespace host
