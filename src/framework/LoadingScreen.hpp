#pragma once

#include "host/Component.hpp"

#include <functional>
#include <string>

namespace host {
class Object;
}

// The loading curtain the state manager puts up around heavy screen changes: a panel slides from the
// `_begin` marker to the `_center` marker and the title follows it; hiding slides both on to `_end`.
//
// Lifecycle contract: the manager calls `OnInitialize` once when it is created (the curtain ends up
// hidden), then `OnShow` and `OnHide` in pairs. Every movement runs on unscaled time and is a tween on
// the panel or the title, so a new show or hide cancels whatever the previous one had left to do. The
// object is inactive except between a show and the end of the following hide.
class LoadingScreen : public host::Component {
public:
    // The share of the animation time given to the panel; the title gets the remaining 0.7.
    static constexpr float SCREEN_APPEAR_TIME_RATIO = 0.3f;
    static constexpr const char* CURTAIN_SOUND = "eff_curtain_close";

    // How the curtain plays its sound: the sound manager sets this to its `PlayUISoundInstance` at
    // start-up; until then the curtain is silent.
    using UISoundPlayer = std::function<void(const std::string& soundKey)>;
    static void SetUISoundPlayer(UISoundPlayer player);

    // The authored parts. The markers' local positions are read; panel, title and markers share a
    // parent so that local positions compare.
    void SetParts(host::Object* screen, host::Object* title, host::Object* begin, host::Object* center,
                  host::Object* end);

    void OnInitialize();
    // Covers the screen `delay` + `time` seconds after the call.
    void OnShow(float time, float delay);
    // Uncovers it `delay` + `time` seconds after the call; nothing when the curtain is not shown.
    void OnHide(float time, float delay);

private:
    static UISoundPlayer& SoundPlayer();

    host::Object* _center = nullptr;
    host::Object* _begin = nullptr;
    host::Object* _end = nullptr;
    host::Object* _screen = nullptr;
    host::Object* _title = nullptr;
};
