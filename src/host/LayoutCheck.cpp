/*
 * Walks the tree of every active canvas depth first, gathers the receivers that would take a tap
 * at the centre of their visible part, then reports those that leave the window or the safe area
 * and the pairs that overlap. The clip rectangle is handed down by value, so a clip narrows its
 * own object and what lies below it but not its siblings. Bounds are axis-aligned boxes in world
 * units and are compared directly with the window and the safe area.
 */
#include "host/LayoutCheck.hpp"

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/Object.hpp"
#include "host/PointerReceiver.hpp"
#include "host/RectClip.hpp"

#include <algorithm>

namespace host {

namespace {

// Rounding of the layout and of the pixel grid.
constexpr float TOLERANCE = 0.5f;

struct Element {
    const Object* object;
    Rect bounds;
};

// Takes the smallest upright box around the four world corners, so a turned object counts with
// more than its own area: a 100 by 100 square turned by 45 degrees measures about 141 by 141.
Rect Bounds(const Object& object) {
    const auto corners = object.WorldCorners();
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - TOLERANCE && inner.y >= outer.y - TOLERANCE &&
           inner.x + inner.width <= outer.x + outer.width + TOLERANCE &&
           inner.y + inner.height <= outer.y + outer.height + TOLERANCE;
}

// The shared span on an axis is the lower far edge minus the higher near edge, negative across a
// gap. Spans 0 to 100 and 99.7 to 200 share 0.3, which is within the tolerance, so neighbours that
// touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > TOLERANCE && height > TOLERANCE;
}

// The walk starts at the parent, so an object is not its own ancestor.
bool IsAncestor(const Object* ancestor, const Object* object) {
    for (const Object* up = object->parent(); up != nullptr; up = up->parent()) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

// What of `a` lies in `b`; empty (no width or height) when nothing does.
Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float low = std::max(a.y, b.y);
    return {left, low, std::max(0.0f, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0.0f, std::min(a.y + a.height, b.y + b.height) - low)};
}

// `clip`: what the clips above leave of the screen (a zoomed picture reaches only as far as its board).
void Collect(const Object& object, const Application& application, Rect clip, std::vector<Element>& found) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // Narrowed before the receiver is looked at, so a clip also applies to a receiver on its own
    // object.
    if (const auto* rectClip = object.GetComponent<RectClip>(); rectClip != nullptr && rectClip->enabled()) {
        clip = Intersection(clip, Bounds(rectClip->frame()));
    }
    if (const auto* receiver = object.GetComponent<PointerReceiver>();
        receiver != nullptr && receiver->isActiveAndEnabled()) {
        const Rect bounds = Intersection(Bounds(object), clip);
        // A receiver covered at its centre (by a curtain, a dim, a popup) takes no tap now.
        if (bounds.width > 0.0f && bounds.height > 0.0f &&
            application.eventSystem().ReceiverAt(bounds.Center()) == receiver) {
            found.push_back({&object, bounds});
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(*object.GetChild(i), application, clip, found);
    }
}

} // namespace

std::vector<std::string> LayoutCheck::Problems(const Application& application) {
    std::vector<Element> elements;
    const Vector2 screen = application.screenSize();
    // Far beyond any window: only clips narrow it.
    constexpr float FAR = 1e7f;
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        Collect(*canvas->gameObject(), application, Rect{-FAR, -FAR, 2.0f * FAR, 2.0f * FAR}, elements);
    }
    const Rect window{0.0f, 0.0f, screen.x, screen.y};
    const Rect safeArea = application.safeArea();
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        if (!Inside(element.bounds, window)) {
            problems.push_back(element.object->Path() + " reaches outside the window");
        } else if (!Inside(element.bounds, safeArea)) {
            problems.push_back(element.object->Path() + " reaches outside the safe area");
        }
        // Starting after `i` visits each pair once and does not compare an element with itself.
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const Element& other = elements[j];
            if (Overlap(element.bounds, other.bounds) && !IsAncestor(element.object, other.object) &&
                !IsAncestor(other.object, element.object)) {
                problems.push_back(element.object->Path() + " and " + other.object->Path() + " overlap");
            }
        }
    }
    return problems;
}

} // namespace host
