/*
 * Fills the round popup's progress text and carries the player's choice from the button to the
 * unload in `_chooseNextRound`, so the callback runs from the unload and not from the button
 * press.
 */
#include "screens/ThemeRoundCompletedState.hpp"

#include "host/Text.hpp"
#include "host/Wait.hpp"

#include <cassert>
#include <cstdint>

host::Routine ThemeRoundCompletedState::OnLoad(Params args) {
    co_await ThemeCompletedState::OnLoad(std::move(args));
    assert(_progressText != nullptr && "the round popup needs its progress text");
    if (_progressText != nullptr) {
        // Round 4 of 10 gives "4 / 10"; with both parameters absent the defaults give "0 / 0".
        _progressText->SetText(std::to_string(GetParam<std::int32_t>(PARAM_ROUND, 0)) + " / " +
                               std::to_string(GetParam<std::int32_t>(PARAM_MAX_ROUND, 0)));
    }
    _chooseNextRound = false;
}

host::Routine ThemeRoundCompletedState::OnUnload() {
    // Flat again for the next showing, also when an open removed the popup without its pop-out.
    Collapse();
    co_await host::WaitForNextFrame();
    if (_chooseNextRound) {
        if (const CallbackNext callbackNext = GetParam<CallbackNext>(PARAM_CALLBACK_NEXT, nullptr)) {
            callbackNext();
        }
    }
}

void ThemeRoundCompletedState::OnNext() {
    // Set before the popup is closed, because the unload reads it.
    _chooseNextRound = true;
    OnBack();
}
