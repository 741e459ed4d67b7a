#pragma once

#include "host/Vector2.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

class Graphic;
class Object;
class PointerReceiver;

// Routes pointer events on the overlays: each goes to the topmost raycastable graphic under the point
// (the last in draw order: top canvas first, later siblings above earlier ones, children above their
// parent; nothing outside a `RectClip` above it), then to the nearest `PointerReceiver` on that object
// or its ancestors. It also tells the gestures of a press apart (see `PointerReceiver`): taps, double
// taps, drags, two-finger pinches and wheel zooms.
class EventSystem {
public:
    // A press that moves this share of the screen's shorter side away from its down is a drag.
    static constexpr float TAP_SLOP_SHARE = 0.02f;
    // A second tap this soon after a tap's release, and this near it, makes a double tap.
    static constexpr double DOUBLE_TAP_SECONDS = 0.3;
    static constexpr float DOUBLE_TAP_DISTANCE_SHARE = 0.05f;
    // What one wheel notch multiplies the zoom by.
    static constexpr float WHEEL_NOTCH_ZOOM = 1.25f;

    // The topmost raycastable graphic under a screen point; absent when there is none.
    Graphic* Raycast(Vector2 screenPosition) const;
    // The receiver that would take an event at the point; absent when none, or when the topmost
    // target has no receiver (it swallows the event).
    PointerReceiver* ReceiverAt(Vector2 screenPosition) const;

    // The screen the distances of gestures are measured on, in pixels.
    void SetScreenSize(Vector2 size) { _screenSize = size; }
    // `now` is the real time of the frame, in seconds; a pointer is told apart by its id.
    void PointerDown(Vector2 screenPosition, std::int64_t pointer = 0, double now = 0.0);
    void PointerMove(Vector2 screenPosition, std::int64_t pointer = 0);
    void PointerUp(Vector2 screenPosition, std::int64_t pointer = 0, double now = 0.0);
    void Wheel(Vector2 screenPosition, float notches);

private:
    enum class Gesture { TAP, DRAG, PINCH };
    struct Press {
        std::int64_t pointer = 0;
        Vector2 start;
        Vector2 last;
    };

    // The receiver that took the press, while it is still there, active and enabled.
    PointerReceiver* Pressed() const;
    Press* Find(std::int64_t pointer);
    float ShorterSide() const;
    void EndTap(PointerReceiver& pressed, Vector2 position, double now);

    std::weak_ptr<Object> _pressedObject;
    PointerReceiver* _pressed = nullptr;
    // The fingers of the press (the first one first); a third finger is not followed.
    std::vector<Press> _presses;
    Gesture _gesture = Gesture::TAP;
    Vector2 _screenSize{1920.0f, 1080.0f};
    // The last tap, which a second one may make a double tap.
    PointerReceiver* _tapReceiver = nullptr;
    Vector2 _tapPosition;
    double _tapTime = -1.0;
};

} // namespace host
