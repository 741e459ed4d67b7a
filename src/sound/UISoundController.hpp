#pragma once

#include "host/Component.hpp"

namespace host {
class Button;
}

// The sound on/off toggle of the settings screen: two buttons, of which exactly the one for the
// current setting is shown. The authored layout binds one button's click to `SoundOn` and the other's
// to `SoundOff`. The setting itself is kept by the sound manager in the progress record; the toggle
// only shows it.
//
// Lifecycle contract: set the buttons before the component is enabled; each time it is enabled it
// shows the stored setting (once the progress record exists). A copy made with its object follows
// the copied buttons.
class UISoundController : public host::Component {
public:
    UISoundController() = default;
    UISoundController(const UISoundController& other) = default;

    void SetButtons(host::Button* buttonSoundOn, host::Button* buttonSoundOff);

    // Turns sound on unless the record already says on.
    void SoundOn();
    // Turns sound off when the record says on.
    void SoundOff();

protected:
    void OnEnable() override;
    void RemapReferences(const host::CloneMap& map) override;

private:
    void ShowState(bool isOnSound);

    host::Button* _buttonSoundOn = nullptr;
    host::Button* _buttonSoundOff = nullptr;
};
