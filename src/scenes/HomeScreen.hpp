#pragma once

class HomeState;

namespace host {
class Object;
}

// The home screen's layout: the logo (with sparkles twinkling on it) and title, the item and
// best-score counters, the two big play buttons (themes, and challenge with a light that swells over
// it now and then), the settings button and a row of round buttons (leaderboard, achievements, store,
// share), all bound to the home state's handlers. Scripts reach the buttons at
// "Canvas/Home/<Name>Button" (the settings at "Canvas/Home/Safe/SettingsButton") and the counters'
// numbers at "Canvas/Home/Safe/Items/Value" and "Canvas/Home/Safe/BestScore/Value".
class HomeScreen {
public:
    HomeScreen() = delete;

    // Builds "Home" under the screens' canvas, inactive; the caller registers the state.
    static HomeState* Build(host::Object* canvas);
};
