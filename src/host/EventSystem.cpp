/*
 * Finds what lies under a pointer and turns raw pointer events into calls on one receiver. The
 * first finger down picks the receiver by raycast, and later moves and the release go to that one
 * wherever the pointer is. A press starts as a tap and becomes a drag or, with a second finger, a
 * pinch; it does not turn back into a tap. Receivers may vanish during a press, so the chosen one
 * is looked up again through a weak pointer to its object before it is called.
 */
#include "host/EventSystem.hpp"

#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Graphic.hpp"
#include "host/Object.hpp"
#include "host/PointerReceiver.hpp"
#include "host/RectClip.hpp"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The topmost raycastable graphic under the point within `object`'s subtree: children are drawn after
// (above) their parent and later siblings above earlier ones, so the search runs backwards.
Graphic* TopmostIn(const Object& object, Vector2 point) {
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    // A group that lets raycasts through takes its whole subtree out of the search, not just its
    // own object.
    if (const auto* group = object.GetComponent<CanvasGroup>();
        group != nullptr && group->enabled() && !group->blocksRaycasts()) {
        return nullptr;
    }
    if (const auto* clip = object.GetComponent<RectClip>();
        clip != nullptr && clip->enabled() && !clip->frame().ContainsWorldPoint(point)) {
        return nullptr;
    }
    for (std::size_t i = object.ChildCount(); i-- > 0;) {
        if (Graphic* found = TopmostIn(*object.GetChild(i), point)) {
            return found;
        }
    }
    for (std::size_t i = object.ComponentCount(); i-- > 0;) {
        auto* graphic = dynamic_cast<Graphic*>(object.GetComponentAt(i));
        if (graphic != nullptr && graphic->raycastTarget() && graphic->isActiveAndEnabled() &&
            object.ContainsWorldPoint(point)) {
            return graphic;
        }
    }
    return nullptr;
}

// A disabled receiver is passed over, so the event can climb to one on an ancestor.
PointerReceiver* ReceiverOn(const Object& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* receiver = dynamic_cast<PointerReceiver*>(object.GetComponentAt(i));
        if (receiver != nullptr && receiver->isActiveAndEnabled()) {
            return receiver;
        }
    }
    return nullptr;
}

} // namespace

Graphic* EventSystem::Raycast(Vector2 screenPosition) const {
    const std::vector<Canvas*>& canvases = Canvas::ActiveCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Graphic* found = TopmostIn(*(*canvas)->gameObject(), screenPosition)) {
            return found;
        }
    }
    return nullptr;
}

PointerReceiver* EventSystem::ReceiverAt(Vector2 screenPosition) const {
    const Graphic* target = Raycast(screenPosition);
    if (target == nullptr) {
        return nullptr;
    }
    for (const Object* object = target->gameObject(); object != nullptr; object = object->parent()) {
        if (PointerReceiver* receiver = ReceiverOn(*object)) {
            return receiver;
        }
    }
    return nullptr;
}

// The stored pointer may outlive its component, so it is only compared with the object's present
// components and is not dereferenced until one matches.
PointerReceiver* EventSystem::Pressed() const {
    const std::shared_ptr<Object> pressedObject = _pressedObject.lock();
    if (_pressed == nullptr || !pressedObject) {
        return nullptr;
    }
    // The receiver itself may have been removed while its object lives on.
    for (std::size_t i = 0; i < pressedObject->ComponentCount(); ++i) {
        if (pressedObject->GetComponentAt(i) == _pressed) {
            return _pressed->isActiveAndEnabled() ? _pressed : nullptr;
        }
    }
    return nullptr;
}

// The result points into `_presses` and is valid only until an entry is added or erased.
EventSystem::Press* EventSystem::Find(std::int64_t pointer) {
    const auto found = std::find_if(_presses.begin(), _presses.end(),
                                    [pointer](const Press& press) { return press.pointer == pointer; });
    return found != _presses.end() ? &*found : nullptr;
}

float EventSystem::ShorterSide() const {
    return std::min(_screenSize.x, _screenSize.y);
}

void EventSystem::PointerDown(Vector2 screenPosition, std::int64_t pointer, double now) {
    (void)now;
    // A repeated down of a held pointer changes nothing. A third finger gets no entry, so its
    // moves and its release are ignored too.
    if (Find(pointer) != nullptr || _presses.size() >= 2) {
        return;
    }
    if (!_presses.empty()) {
        // A second finger: the press is a pinch from now on.
        _presses.push_back(Press{pointer, screenPosition, screenPosition});
        _gesture = Gesture::PINCH;
        return;
    }
    _presses.push_back(Press{pointer, screenPosition, screenPosition});
    _gesture = Gesture::TAP;
    // The press is followed even when nothing takes it, so that a second finger still counts as
    // the second.
    _pressed = ReceiverAt(screenPosition);
    _pressedObject.reset();
    if (_pressed != nullptr) {
        _pressedObject = _pressed->gameObject()->WeakPtr();
        _pressed->OnPointerDown(screenPosition);
    }
}

void EventSystem::PointerMove(Vector2 screenPosition, std::int64_t pointer) {
    Press* press = Find(pointer);
    if (press == nullptr) {
        return;
    }
    PointerReceiver* pressed = Pressed();
    if (_gesture == Gesture::PINCH && _presses.size() == 2) {
        // Only one finger moves per event, so both fingers' last points give the state before it.
        // With fingers at x = 0 and 100, moving the second to 150 shifts the middle from 50 to 75
        // and zooms by 150 / 100 = 1.5.
        const Vector2 centre = (_presses[0].last + _presses[1].last) * 0.5f;
        const float distance = (_presses[0].last - _presses[1].last).Magnitude();
        press->last = screenPosition;
        const Vector2 newCentre = (_presses[0].last + _presses[1].last) * 0.5f;
        const float newDistance = (_presses[0].last - _presses[1].last).Magnitude();
        // The zoom grows around the fingers' middle, then the point under it follows the middle: the
        // same as the other way round, but a view that cannot pan before it is zoomed (a picture at
        // 1x) loses none of the move.
        if (pressed != nullptr && distance > 0.0f && newDistance > 0.0f) {
            pressed->OnZoom(centre, newDistance / distance);
        }
        if (pressed != nullptr) {
            pressed->OnDrag(centre, newCentre);
        }
        return;
    }
    if (_gesture == Gesture::TAP) {
        // On a 1920 by 1080 screen the slop is 1080 * 0.02 = 21.6 pixels. Until it is passed
        // `last` stays at the start, so the first drag step also covers the distance held back.
        if ((screenPosition - press->start).Magnitude() <= ShorterSide() * TAP_SLOP_SHARE) {
            return;
        }
        _gesture = Gesture::DRAG;
    }
    const Vector2 from = press->last;
    press->last = screenPosition;
    if (pressed != nullptr) {
        pressed->OnDrag(from, screenPosition);
    }
}

void EventSystem::PointerUp(Vector2 screenPosition, std::int64_t pointer, double now) {
    Press* press = Find(pointer);
    if (press == nullptr) {
        return;
    }
    // Copied out first, because the erase below leaves `press` pointing at something else.
    const Vector2 start = press->start;
    _presses.erase(_presses.begin() + (press - _presses.data()));
    if (!_presses.empty()) {
        // One finger of a pinch left: the other one drags on from where it is.
        _gesture = Gesture::DRAG;
        return;
    }
    // Read before the fields are cleared, and cleared before the callbacks run, so these find no
    // press in progress.
    PointerReceiver* pressed = Pressed();
    _pressed = nullptr;
    _pressedObject.reset();
    if (pressed == nullptr) {
        return;
    }
    // A callback may destroy the receiver's object; the weak pointer tells so before the receiver
    // is used again.
    const std::weak_ptr<Object> object = pressed->gameObject()->WeakPtr();
    pressed->OnPointerUp(screenPosition);
    if (object.expired() || !pressed->isActiveAndEnabled()) {
        return;
    }
    // The click depends on where the release lands and not on the gesture, so a drag that ends
    // over the same receiver clicks as well.
    if (ReceiverAt(screenPosition) == pressed) {
        pressed->OnPointerClick(screenPosition);
    }
    if (_gesture == Gesture::TAP && !object.expired() && pressed->isActiveAndEnabled()) {
        EndTap(*pressed, start, now);
    }
}

// Compares where the presses began but times them by their releases: a tap released at 10.0 s and
// another at 10.2 s, within 54 pixels on a 1080 pixel high landscape screen, make a double tap.
// The first of the two has already been reported by `OnTap`.
void EventSystem::EndTap(PointerReceiver& pressed, Vector2 position, double now) {
    const bool second = _tapReceiver == &pressed && _tapTime >= 0.0 && now - _tapTime <= DOUBLE_TAP_SECONDS &&
                        (position - _tapPosition).Magnitude() <= ShorterSide() * DOUBLE_TAP_DISTANCE_SHARE;
    if (second) {
        // Forgetting the tap makes a third quick one start a new pair instead of a second double
        // tap.
        _tapReceiver = nullptr;
        _tapTime = -1.0;
        pressed.OnDoubleTap(position);
        return;
    }
    _tapReceiver = &pressed;
    _tapPosition = position;
    _tapTime = now;
    pressed.OnTap(position);
}

void EventSystem::Wheel(Vector2 screenPosition, float notches) {
    if (PointerReceiver* receiver = ReceiverAt(screenPosition); receiver != nullptr && notches != 0.0f) {
        // Notches multiply: 2 give 1.25 * 1.25 = 1.5625, and -1 gives 0.8, which undoes one notch
        // forward.
        receiver->OnZoom(screenPosition, std::pow(WHEEL_NOTCH_ZOOM, notches));
    }
}

} // namespace host
