#include "host/EventSystem.hpp"

#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Graphic.hpp"
#include "host/Object.hpp"
#include "host/PointerReceiver.hpp"

namespace host {

namespace {

// The topmost raycastable graphic under the point within `object`'s subtree: children are drawn after
// (above) their parent and later siblings above earlier ones, so the search runs backwards.
Graphic* TopmostIn(const Object& object, Vector2 point) {
    if (!object.activeInHierarchy()) {
        return nullptr;
    }
    if (const auto* group = object.GetComponent<CanvasGroup>();
        group != nullptr && group->enabled() && !group->blocksRaycasts()) {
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
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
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

void EventSystem::PointerDown(Vector2 screenPosition) {
    _pressed = ReceiverAt(screenPosition);
    _pressedObject.reset();
    if (_pressed != nullptr) {
        _pressedObject = _pressed->gameObject()->WeakPtr();
        _pressed->OnPointerDown(screenPosition);
    }
}

void EventSystem::PointerUp(Vector2 screenPosition) {
    PointerReceiver* pressed = _pressed;
    const std::shared_ptr<Object> pressedObject = _pressedObject.lock();
    _pressed = nullptr;
    _pressedObject.reset();
    if (pressed == nullptr || !pressedObject) {
        return;
    }
    // The receiver itself may have been removed while its object lives on.
    bool stillThere = false;
    for (std::size_t i = 0; i < pressedObject->ComponentCount(); ++i) {
        stillThere = stillThere || pressedObject->GetComponentAt(i) == pressed;
    }
    if (!stillThere || !pressed->isActiveAndEnabled()) {
        return;
    }
    pressed->OnPointerUp(screenPosition);
    if (ReceiverAt(screenPosition) == pressed) {
        pressed->OnPointerClick(screenPosition);
    }
}

} // namespace host
