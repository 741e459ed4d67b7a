#pragma once

#include "framework/PopupState.hpp"

#include <string>

class InGameState;

namespace host {
class Object;
}

// The popup over a paused round: resume (the back operation), go home, retry, and in development
// builds off the phones three developer shortcuts that act on the running round. It is pushed with
// the in-game state's own parameter map, so a retry restarts with what the round was played with.
//
// Lifecycle contract: that of `PopupState`. `OnInitialize` runs the popup's, then shows the
// developer buttons exactly in a development build on a platform that is neither Android nor iOS.
// Set the developer buttons' root before the state manager's start-up.
class PauseState : public PopupState {
public:
    static constexpr const char* STATE_NAME = "Pause";

    void SetCheatRoot(host::Object* cheatRoot) { _cheatRoot = cheatRoot; }

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnInitialize() override;

    void OnGoToHome();
    // Opens the registered "InGame" state again, forced, with this popup's parameter map.
    void OnRetry();
    // Developer shortcuts: nothing in a release build. The hint stays in the popup; the other two
    // close it.
    void OnAddHintItem();
    void OnAutoCompleteRound();
    void OnAutoFailureRound();

private:
    static InGameState* FindInGameState();

    host::Object* _cheatRoot = nullptr;
};
