#include "host/Button.hpp"

#include "host/CanvasGroup.hpp"
#include "host/Object.hpp"

namespace host {

bool Button::IsInteractable() const {
    if (!_interactable) {
        return false;
    }
    for (const Object* object = gameObject(); object != nullptr; object = object->parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>();
            group != nullptr && group->enabled() && !group->interactable()) {
            return false;
        }
    }
    return true;
}

bool Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    // A copy: a listener may change the listeners (or destroy the button, which stays until the frame ends).
    const std::vector<Listener> listeners = _listeners;
    for (const Listener& listener : listeners) {
        listener();
    }
    return true;
}

void Button::OnPointerClick(Vector2) {
    Click();
}

} // namespace host
