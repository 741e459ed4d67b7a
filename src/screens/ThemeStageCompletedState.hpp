#pragma once

#include "framework/RoundPopupNames.hpp"
#include "screens/ThemeCompletedState.hpp"

#include <string>

namespace host {
class Object;
class Text;
} // namespace host

// The popup after the last picture of a theme level: the theme's name, a share button and the way to
// the home screen or the theme list, and straight into the master level when this one opened it.
//
// Lifecycle contract: that of `ThemeCompletedState`; `OnLoad` then writes the theme name. Sharing
// leaves the popup open.
class ThemeStageCompletedState : public ThemeCompletedState, public RoundPopupNames::ThemeStageCompleted {
public:
    void SetThemeNameText(host::Text* themeNameText) { _themeNameText = themeNameText; }
    // Shown when the level just cleared opened the theme's master level, not yet completed.
    void SetPlayMasterButton(host::Object* playMasterButton) { _playMasterButton = playMasterButton; }

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;

    // Bound to the share button: the analytics event, then the system share sheet.
    void OnShare();
    // Bound to the "Play Master" button: leaves the popup (as the other ways out do, counting towards
    // the interstitial) straight into the theme's master level.
    void OnPlayMaster();

private:
    host::Text* _themeNameText = nullptr;
    host::Object* _playMasterButton = nullptr;
};
