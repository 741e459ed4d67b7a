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
//
// Gestures go to the receiver that took the first finger's down (a wheel to the one under the
// pointer): a press that stays within a few pixels until it is released is a tap (`OnTap`, at the
// place of the down), or a double tap when it comes soon after a tap near the same place on the same
// receiver (`OnDoubleTap` instead of `OnTap`); a press that moves further is a drag (`OnDrag` from
// each place to the next); a second finger down makes it a pinch (`OnZoom` around the fingers'
// middle by the change of their distance, then `OnDrag` of the middle to where it moved). A press
// that became a drag or a pinch never becomes a tap. A wheel notch is a zoom around the pointer.
class PointerReceiver : public Component {
public:
    virtual void OnPointerDown(Vector2 screenPosition) { (void)screenPosition; }
    virtual void OnPointerUp(Vector2 screenPosition) { (void)screenPosition; }
    virtual void OnPointerClick(Vector2 screenPosition) { (void)screenPosition; }
    virtual void OnTap(Vector2 screenPosition) { (void)screenPosition; }
    virtual void OnDoubleTap(Vector2 screenPosition) { (void)screenPosition; }
    virtual void OnDrag(Vector2 from, Vector2 to) {
        (void)from;
        (void)to;
    }
    // `factor` multiplies the zoom: above 1 zooms in.
    virtual void OnZoom(Vector2 screenCentre, float factor) {
        (void)screenCentre;
        (void)factor;
    }
};

} // namespace host
