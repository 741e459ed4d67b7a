#pragma once

class PauseState;
class SettingsState;

namespace host {
class Object;
}

// The layouts of the pause and settings popups: a dimmer over the screen below and a panel that pops
// ("<state>/Popup"), with its title and buttons ("Pause/Popup/ResumeButton", "Settings/Popup/SignInButton",
// ...). The pause popup's developer buttons stand on a strip below the panel ("Pause/Popup/CheatRoot").
class MenuPopupScreens {
public:
    MenuPopupScreens() = delete;

    // Each builds its popup under the screens' canvas, inactive; the caller registers the state.
    static PauseState* BuildPause(host::Object* canvas);
    static SettingsState* BuildSettings(host::Object* canvas);
};
