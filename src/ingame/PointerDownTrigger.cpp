/*
 * Passes each pointer press on to the added listeners in turn.
 */
#include "ingame/PointerDownTrigger.hpp"

void PointerDownTrigger::OnPointerDown(host::Vector2 screenPosition) {
    for (const Listener& listener : _listeners) {
        listener(screenPosition);
    }
}
