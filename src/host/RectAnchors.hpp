#pragma once

#include "host/Rect.hpp"
#include "host/Vector2.hpp"

namespace host {

// Where a rectangle sits in the frame its parent gives it (the parent's rectangle, or the canvas's safe
// area): each corner is an anchor, a fraction of the frame, plus an offset in the parent's units. With
// both anchors equal the rectangle keeps its size and sticks to that point of the frame (an edge, a
// corner, the centre); with anchors apart it stretches with the frame. With `keepAspect` the area the
// anchors describe is only the room the object has: the object keeps its own size and is scaled
// uniformly to the largest that fits inside, placed at its pivot's fraction of the room (centred by
// default).
struct RectAnchors {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 offsetMin;
    Vector2 offsetMax;
    bool keepAspect = false;
    bool insideSafeArea = false;

    // What the anchors give in a frame: the object's local position, size and uniform scale.
    struct Placement {
        Vector2 position;
        Vector2 size;
        float scale = 1.0f;
    };

    // Both anchors inside [0, 1] on each axis and the minimum not above the maximum.
    bool IsValid() const;
    // The area the anchors and offsets describe in `frame`.
    Rect Area(const Rect& frame) const;
    // The object's placement in `frame`, for an object of `size` with `pivot`.
    Placement Place(const Rect& frame, Vector2 pivot, Vector2 size) const;
    // The offsets that put the area exactly on `area` in `frame`.
    void SetArea(const Rect& frame, const Rect& area);
};

} // namespace host
