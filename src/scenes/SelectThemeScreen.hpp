#pragma once

class SelectThemeState;

namespace host {
class Object;
}

// The theme list's layout: a back button and the title along the top, and a strip of theme cards
// (cover, level title, name, progress and medals) with buttons to scroll it when the window is too
// narrow for every card. The cards are copies of the inactive template "Templates/ThemeCard" under
// "Select Theme/Safe/Strip/Content", named "ThemeCard_<theme>".
class SelectThemeScreen {
public:
    SelectThemeScreen() = delete;

    static constexpr float CARD_WIDTH = 400.0f;
    static constexpr float CARD_HEIGHT = 600.0f;
    static constexpr float CARD_STEP = 440.0f;

    // Builds "Select Theme" under the screens' canvas, inactive; the caller registers the state.
    static SelectThemeState* Build(host::Object* canvas);
};
