/*
 * Holds one frame's key and pointer events. `BeginFrame` must run before they are recorded, as it
 * clears them; the pointer position carries over.
 */
#include "host/Input.hpp"

#include <algorithm>

namespace host {

bool Input::GetKeyDown(KeyCode key) {
    return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}

void Input::BeginFrame() {
    _keysDown.clear();
    _pointerDown = false;
    _pointerUp = false;
}

void Input::KeyDown(KeyCode key) {
    _keysDown.push_back(key);
}

void Input::Pointer(bool down, Vector2 position) {
    (down ? _pointerDown : _pointerUp) = true;
    _pointerPosition = position;
}

} // namespace host
