#pragma once

#include "host/Component.hpp"

#include <string>

namespace host {
class Button;
class Object;
class Text;
} // namespace host

// The scene the executable shows until the game's own screens are registered: a picture, a text with
// colour markup, a gauge filled to 30 %, a pulsing button that counts its clicks, and a full-screen
// blocker that a second button (above the blocker) or the console action "Toggle Blocker" switches on
// and off. Scripts reach it under "Demo/...": "Demo/Button", "Demo/Counter", "Demo/Blocker",
// "Demo/BlockerToggle".
//
// Lifecycle: `Build` makes the whole scene inside a scene build; the component registers its console
// action when awoken and removes it when destroyed.
class DemoScene : public host::Component {
public:
    static constexpr const char* SCENE_NAME = "Demo";
    static constexpr const char* TOGGLE_ACTION = "Toggle Blocker";

    static void Build();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CountClick();
    void ToggleBlocker();

    host::Text* _counter = nullptr;
    host::Object* _blocker = nullptr;
    host::Text* _toggleLabel = nullptr;
    int _clicks = 0;
};
