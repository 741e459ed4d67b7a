#pragma once

#include "host/Vector2.hpp"

#include <memory>

namespace host {

class Graphic;
class Object;
class PointerReceiver;

// Routes pointer events on the overlays: each goes to the topmost raycastable graphic under the point
// (the last in draw order: top canvas first, later siblings above earlier ones, children above their
// parent), then to the nearest `PointerReceiver` on that object or its ancestors.
class EventSystem {
public:
    // The topmost raycastable graphic under a screen point; absent when there is none.
    Graphic* Raycast(Vector2 screenPosition) const;
    // The receiver that would take an event at the point; absent when none, or when the topmost
    // target has no receiver (it swallows the event).
    PointerReceiver* ReceiverAt(Vector2 screenPosition) const;

    void PointerDown(Vector2 screenPosition);
    void PointerUp(Vector2 screenPosition);

private:
    std::weak_ptr<Object> _pressedObject;
    PointerReceiver* _pressed = nullptr;
};

} // namespace host
