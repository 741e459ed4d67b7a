/*
 * Runs two independent checks over the live scene, both starting from the active canvases and
 * skipping inactive subtrees. One gathers the visible bounds of receivers that take a tap at their
 * centre, then tests each for size and position and against the others for overlap. The other
 * gathers the vertical extent of everything that counts as content, sorts it and sweeps up the
 * window for the largest gap. Nothing is kept between calls, so each result describes the scene as
 * it stands.
 */
#include "host/LayoutCheck.hpp"

#include "host/Application.hpp"
#include "host/Canvas.hpp"
#include "host/Graphic.hpp"
#include "host/Object.hpp"
#include "host/PointerReceiver.hpp"
#include "host/RectClip.hpp"
#include "host/Text.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace host {

namespace {

// Rounding of the layout and of the pixel grid.
constexpr float TOLERANCE = 0.5f;

// The bounds are what the clips leave visible, not the full rectangle, so size, position and
// overlap are judged on the part that shows.
struct Element {
    const Object* object;
    Rect bounds;
};

// The upright box around the four world corners, so a turned object gets a box larger than itself.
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

// Both differences go negative when the boxes are apart. Neighbours that share an edge, or cross
// by half a pixel or less, do not overlap: 0..100 and 99.7..200 share only 0.3.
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
    // `clip` is this call's own copy: narrowing it affects this object and everything below it,
    // but not its siblings. Nested clips add up, since each one intersects what the last left.
    if (const auto* rectClip = object.GetComponent<RectClip>(); rectClip != nullptr && rectClip->enabled()) {
        clip = Intersection(clip, Bounds(rectClip->frame()));
    }
    if (const auto* receiver = object.GetComponent<PointerReceiver>();
        receiver != nullptr && receiver->isActiveAndEnabled()) {
        // The tap is tried at the centre of the visible part. A receiver spanning 0..200 under a
        // clip that ends at 100 is tried at 50, not at its own middle, which the clip cuts off.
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

// Whether `object` shows something a player reads or presses (see the class comment).
bool IsContent(const Object& object, const Rect& window) {
    // A receiver is content by itself, whatever it draws; otherwise one visible, non-decorative
    // graphic is enough, and the loop stops at the first.
    bool content = object.GetComponent<PointerReceiver>() != nullptr;
    for (std::size_t i = 0; i < object.ComponentCount() && !content; ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(object.GetComponentAt(i));
        if (graphic == nullptr || !graphic->enabled() || graphic->decorative() ||
            graphic->EffectiveColor().a <= 0.01f) {
            continue;
        }
        // An empty text shows nothing, so the search goes on to the object's other components; any
        // other kind of graphic counts as it is.
        const auto* text = dynamic_cast<const Text*>(graphic);
        content = text == nullptr || !text->text().empty();
    }
    if (!content) {
        return false;
    }
    // The arguments are in this order on purpose: the test is whether the window lies inside the
    // object. One that covers the whole window would fill every row and hide all gaps.
    return !Inside(window, Bounds(object));
}

void CollectRows(const Object& object, const Rect& window, std::vector<std::pair<float, float>>& rows) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // Children are visited whether or not their parent is content, so a full-window panel adds no
    // row itself while the buttons on it still do.
    if (IsContent(object, window)) {
        const Rect bounds = Bounds(object);
        // Rows are cut to the window, so the sweep never measures past its edges; an object wholly
        // above or below it ends with `high` not over `low` and is dropped.
        const float low = std::max(bounds.y, window.y);
        const float high = std::min(bounds.y + bounds.height, window.y + window.height);
        if (high > low && bounds.width > 0.0f) {
            rows.emplace_back(low, high);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectRows(*object.GetChild(i), window, rows);
    }
}

// The widest band across the window that no content reaches into, as low edge and height.
std::pair<float, float> WidestEmptyBand(const Rect& window) {
    std::vector<std::pair<float, float>> rows;
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        CollectRows(*canvas->gameObject(), window, rows);
    }
    // The sweep needs the rows by rising low edge; only then is everything below the next `low`
    // and above `reached` known to be empty.
    std::sort(rows.begin(), rows.end());
    std::pair<float, float> widest{window.y, 0.0f};
    float reached = window.y;
    for (const auto& [low, high] : rows) {
        if (low - reached > widest.second) {
            widest = {reached, low - reached};
        }
        // The maximum matters when a row lies within an earlier one. In a window of 0..1000 with
        // rows 100..300, 200..250 and 600..900, `reached` stays at 300 after the second, and the
        // widest band is 300 high from 300.
        reached = std::max(reached, high);
    }
    // The gap above the last row has no row to close it, so it is measured here; with no rows at
    // all it is the whole window.
    const float top = window.y + window.height;
    if (top - reached > widest.second) {
        widest = {reached, top - reached};
    }
    return widest;
}

std::string Pixels(float value) {
    return std::to_string(std::lround(value));
}

// Rounds to whole tenths first, so that a carry reaches the units: 47.26 becomes 473 tenths and
// then "47.3".
std::string OneDecimal(float value) {
    const long tenths = std::lround(value * 10.0f);
    return std::to_string(tenths / 10) + "." + std::to_string(std::labs(tenths % 10));
}

} // namespace

std::vector<std::string> LayoutCheck::Problems(const Application& application) {
    std::vector<Element> elements;
    const Vector2 screen = application.screenSize();
    // Far beyond any window: only clips narrow it.
    constexpr float FAR = 1e7f;
    for (const Canvas* canvas : Canvas::ActiveCanvases()) {
        // The starting clip is not the window itself: cutting the bounds to the window would hide
        // the very parts that reach outside it.
        Collect(*canvas->gameObject(), application, Rect{-FAR, -FAR, 2.0f * FAR, 2.0f * FAR}, elements);
    }
    const Rect window{0.0f, 0.0f, screen.x, screen.y};
    const Rect safeArea = application.safeArea();
    std::vector<std::string> problems;
    const bool tooSmall = Canvas::IsTooSmall(screen, application.dpi());
    // Turns pixels into density-independent units: at twice `DEFAULT_DPI`, 90 pixels are 45 dp.
    const float dpPerPixel = Canvas::DEFAULT_DPI / application.dpi();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        const float shorter = std::min(element.bounds.width, element.bounds.height) * dpPerPixel;
        if (!tooSmall && shorter < Canvas::MIN_TOUCH_DP - TOLERANCE) {
            problems.push_back(element.object->Path() + " is " + OneDecimal(shorter) +
                               " dp on its shorter side, under " + Pixels(Canvas::MIN_TOUCH_DP));
        }
        // An element outside the window gets only this line; the safe area is tested just for
        // those that pass.
        if (!Inside(element.bounds, window)) {
            problems.push_back(element.object->Path() + " reaches outside the window");
        } else if (!Inside(element.bounds, safeArea)) {
            problems.push_back(element.object->Path() + " reaches outside the safe area");
        }
        // Starting at `i + 1` names each pair once and never sets an element against itself.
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

std::string LayoutCheck::EmptyBand(const Application& application) {
    const Vector2 screen = application.screenSize();
    const auto [low, height] = WidestEmptyBand({0.0f, 0.0f, screen.x, screen.y});
    // In a window 1000 pixels high, a band of up to 150.5 pixels passes. A window of no height
    // also returns here, before the division by `screen.y` below.
    if (height <= MAX_EMPTY_BAND * screen.y + TOLERANCE) {
        return "";
    }
    return "nothing shows from " + Pixels(low) + " to " + Pixels(low + height) + " pixels up the window, " +
           Pixels(height / screen.y * 100.0f) + " % of its height";
}

} // namespace host
