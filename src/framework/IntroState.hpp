#pragma once

#include "framework/State.hpp"

#include <string>

namespace host {
class Object;
}

// The main scene's first state: it shows the logo with a turning spinner while the start-up ends,
// then opens the home screen behind the loading curtain once `_delay` seconds of frame time have
// passed on top of the stack. It is shown once per process; nothing opens it again.
//
// Lifecycle contract: that of `State`. `OnLoad` runs the base load, restarts the count and the
// spinner and sends "Vantu_logo_show". `OnUpdate` counts the frame time and asks for "Home" once, the
// first time the count reaches `_delay`; it does not watch the back key. Set the spinner before the
// state is loaded.
class IntroState : public State {
public:
    static constexpr const char* STATE_NAME = "Intro";
    static constexpr const char* HOME_STATE_NAME = "Home";
    static constexpr const char* EVENT_LOGO_SHOW = "Vantu_logo_show";

    void SetLoadingSpinner(host::Object* loadingSpinner) { _loadingSpinner = loadingSpinner; }
    void SetDelay(float seconds) { _delay = seconds; }
    void SetRoadingSpinnerSpeed(float speed) { _roadingSpinnerSpeed = speed; }

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;
    void OnUpdate() override;

    float accumulatedTime() const { return _accumulatedTime; }

private:
    float _delay = 0.5f;
    host::Object* _loadingSpinner = nullptr;
    float _roadingSpinnerSpeed = 1.0f;
    float _accumulatedTime = 0.0f;
};
