#pragma once

#include "host/KeyCode.hpp"
#include "host/Vector2.hpp"

namespace host {

// One event from the platform, in the host's terms. Pointer positions are screen pixels with the
// origin at the bottom left and y up (an SDL source flips its y).
struct PlatformEvent {
    enum class Type { KeyDown, PointerDown, PointerUp, FocusGained, FocusLost, QuitRequested, WindowResized };

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::Other;
    Vector2 position;
    // For `WindowResized`: the new window size in pixels.
    Vector2 size;

    static PlatformEvent Key(KeyCode key) { return {Type::KeyDown, key, {}, {}}; }
    static PlatformEvent Down(Vector2 position) { return {Type::PointerDown, KeyCode::Other, position, {}}; }
    static PlatformEvent Up(Vector2 position) { return {Type::PointerUp, KeyCode::Other, position, {}}; }
    static PlatformEvent Of(Type type) { return {type, KeyCode::Other, {}, {}}; }
    static PlatformEvent Resized(Vector2 size) { return {Type::WindowResized, KeyCode::Other, {}, size}; }
};

} // namespace host
