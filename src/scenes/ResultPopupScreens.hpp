#pragma once

#include <vector>

class State;

namespace host {
class Object;
}

// The screens of the six popups that end a round or a game: the theme round, stage and game-over
// popups and the challenge continue and result popups. Each is a root object named after its state
// under the screens' canvas, inactive, holding a dimmer that takes every tap and the panel that pops
// ("<state>/Popup"), with its title, texts and buttons ("<state>/Popup/NextButton", ...) wired to the
// popup's operations. A new best score lands a medal and a cleared stage a stamp.
class ResultPopupScreens {
public:
    ResultPopupScreens() = delete;

    // Builds the six popups under `parent`; the caller registers the returned states with the state
    // manager.
    static std::vector<State*> Build(host::Object* parent);
};
