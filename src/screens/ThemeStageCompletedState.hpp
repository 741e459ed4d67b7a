#pragma once

#include "screens/ThemeCompletedState.hpp"

#include <string>

namespace host {
class Text;
}

// The popup after the last picture of a theme level: the theme's name, a share button and the way to
// the home screen or the theme list.
//
// Lifecycle contract: that of `ThemeCompletedState`; `OnLoad` then writes the theme name. Sharing
// leaves the popup open.
class ThemeStageCompletedState : public ThemeCompletedState {
public:
    static constexpr const char* STATE_NAME = "Theme Stage Complete";
    static constexpr const char* PARAM_THEME_NAME = "ThemeName";

    void SetThemeNameText(host::Text* themeNameText) { _themeNameText = themeNameText; }

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;

    // Bound to the share button: the analytics event, then the system share sheet.
    void OnShare();

private:
    host::Text* _themeNameText = nullptr;
};
