#pragma once

#include "host/Component.hpp"
#include "host/Vector2.hpp"

namespace host {

// A component that takes pointer events on the overlay. A pointer event goes to the topmost raycast
// target under it (see `EventSystem`) and from there to the nearest receiver on that object or its
// ancestors; a raycast target with no receiver above it swallows the event.
//
// Contract: the hooks run in the input phase of a frame, only while the receiver is active and
// enabled. `OnPointerUp` goes to the receiver that took the matching down, wherever the pointer is
// now; `OnPointerClick` follows it when the up lands on that same receiver.
class PointerReceiver : public Component {
public:
    virtual void OnPointerDown(Vector2 screenPosition) { (void)screenPosition; }
    virtual void OnPointerUp(Vector2 screenPosition) { (void)screenPosition; }
    virtual void OnPointerClick(Vector2 screenPosition) { (void)screenPosition; }
};

} // namespace host
