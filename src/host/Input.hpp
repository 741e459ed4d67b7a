#pragma once

#include "host/KeyCode.hpp"
#include "host/Vector2.hpp"

#include <vector>

namespace host {

class Application;

// This frame's input, gathered in the first phase of the frame from the platform events; read by game
// code during the rest of the frame.
class Input {
public:
    // Whether `key` went down during this frame (the back key is `KeyCode::Escape`).
    static bool GetKeyDown(KeyCode key);
    static bool pointerDown() { return _pointerDown; }
    static bool pointerUp() { return _pointerUp; }
    // Where the pointer was last seen, in screen pixels (origin bottom left).
    static Vector2 pointerPosition() { return _pointerPosition; }

private:
    friend class Application;
    static void BeginFrame();
    static void KeyDown(KeyCode key);
    static void Pointer(bool down, Vector2 position);

    static inline std::vector<KeyCode> _keysDown;
    static inline bool _pointerDown = false;
    static inline bool _pointerUp = false;
    static inline Vector2 _pointerPosition;
};

} // namespace host
