#pragma once

#include "framework/State.hpp"

#include <string>

namespace host {
class Object;
}

// The start state while the home screen is still to come: as soon as it is on top it opens "InGame"
// in challenge mode over every usable picture of the catalogue, as the home screen's challenge button
// will, so that the start-up ends in a real game.
//
// Lifecycle contract: that of `State`. `Build` makes its (empty) screen object under the screens'
// canvas. The first `OnUpdate` after each load asks for the open; a refused request (a transition
// running) is asked again on the next frame. It reads the data manager's catalogue, so the data
// manager's `Init` has ended, as the state manager's start-up guarantees before it shows a state.
class ChallengeStartState : public State {
public:
    static constexpr const char* STATE_NAME = "Challenge Start";

    static ChallengeStartState* Build(host::Object* parent);

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;
    void OnUpdate() override;

private:
    bool _opened = false;
};
