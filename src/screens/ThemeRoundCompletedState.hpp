#pragma once

#include "framework/RoundPopupNames.hpp"
#include "screens/ThemeCompletedState.hpp"

#include <functional>
#include <string>

namespace host {
class Text;
}

// The popup after each cleared theme round that is not the last: the level's progress ("4 / 10") and
// the choice between the next round, the home screen and the theme list.
//
// Lifecycle contract: that of `ThemeCompletedState`, except the unload. `OnLoad` writes the progress
// text and clears the choice. `OnNext` notes the choice and closes the popup through the popup back
// operation. `OnUnload` replaces the base unload entirely: it waits one frame, then, when Next was
// chosen, invokes "CallbackNext" once; the parameters stay and the popup's routines are not stopped.
// Leaving for home or the theme list never invokes the callback.
class ThemeRoundCompletedState : public ThemeCompletedState, public RoundPopupNames::ThemeRoundCompleted {
public:
    void SetProgressText(host::Text* progressText) { _progressText = progressText; }

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;
    host::Routine OnUnload() override;

    // Bound to the next button.
    void OnNext();

private:
    host::Text* _progressText = nullptr;
    bool _chooseNextRound = false;
};
