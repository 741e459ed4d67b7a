#pragma once

#include "framework/State.hpp"

#include <string>

class BoardsDemoScene;

namespace host {
class Object;
}

// The start state while the game's own screens (home, theme selection, ...) are still to come: the
// boards demo hosted inside the screen flow, so that the real start-up ends on a playable round. It
// plays the catalogue's pictures in turn with the theme-basic tuning and the theme-mode music.
//
// Lifecycle contract: that of `State`. `Build` makes the state under the screens' canvas; the demo's
// parts hang under the state's object ("Demo Round/LeftBoard", "Demo Round/Found", ...). `OnEnter`
// starts the music and the round loop, which runs from then on, so the state is entered once per
// process: nothing opens it again. It reads the data manager's pictures, so the data manager's `Init`
// has ended before the state is entered, as the state manager's start-up guarantees.
class DemoRoundState : public State {
public:
    static constexpr const char* STATE_NAME = "Demo Round";

    // The state's object "Demo Round" under `parent`, holding the boards demo. The caller registers
    // the returned state with the state manager.
    static DemoRoundState* Build(host::Object* parent);

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnEnter() override;

private:
    BoardsDemoScene* _demo = nullptr;
};
