#pragma once

class IntroState;

namespace host {
class Object;
}

// The intro state's screen: the backdrop with the logo and the turning spinner, as the logo scene
// shows them.
class IntroScreen {
public:
    IntroScreen() = delete;

    // Builds "Intro" under the screens' canvas, inactive; the caller registers the state as the start
    // state.
    static IntroState* Build(host::Object* canvas);
};
