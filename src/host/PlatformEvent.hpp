#pragma once

#include "host/KeyCode.hpp"
#include "host/Vector2.hpp"

#include <cstdint>

namespace host {

// One event from the platform, in the host's terms. Pointer positions are screen pixels with the
// origin at the bottom left and y up (an SDL source flips its y).
struct PlatformEvent {
    enum class Type {
        KeyDown,
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        FocusGained,
        FocusLost,
        QuitRequested,
        WindowResized
    };

    // The mouse is pointer 0; touch fingers carry the platform's id for the finger, so that two
    // fingers down at once can be told apart (a pinch).
    static constexpr std::int64_t MOUSE = 0;

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::Other;
    Vector2 position;
    // For `WindowResized`: the new window size in pixels.
    Vector2 size;
    std::int64_t pointer = MOUSE;
    // For `Wheel`: notches turned, away from the player positive.
    float amount = 0.0f;

    static PlatformEvent Key(KeyCode key) { return {Type::KeyDown, key, {}, {}}; }
    static PlatformEvent Down(Vector2 position, std::int64_t pointer = MOUSE) {
        return {Type::PointerDown, KeyCode::Other, position, {}, pointer};
    }
    static PlatformEvent Move(Vector2 position, std::int64_t pointer = MOUSE) {
        return {Type::PointerMove, KeyCode::Other, position, {}, pointer};
    }
    static PlatformEvent Up(Vector2 position, std::int64_t pointer = MOUSE) {
        return {Type::PointerUp, KeyCode::Other, position, {}, pointer};
    }
    static PlatformEvent Wheel(Vector2 position, float notches) {
        return {Type::Wheel, KeyCode::Other, position, {}, MOUSE, notches};
    }
    static PlatformEvent Of(Type type) { return {type, KeyCode::Other, {}, {}}; }
    static PlatformEvent Resized(Vector2 size) { return {Type::WindowResized, KeyCode::Other, {}, size}; }
};

} // namespace host
