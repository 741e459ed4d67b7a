#pragma once

#include "framework/NotBackablePopupState.hpp"
#include "framework/RoundPopupNames.hpp"

#include <string>

// The popup after a time over in theme mode: retry the level from the failed picture, or leave for
// the home screen or the theme list. It shows no interstitial and does not count towards one.
//
// Lifecycle contract: that of `NotBackablePopupState`. Its parameter map is the in-game state's own,
// whose "PuzzleImageDatas" holds the pictures from the failed one on; a retry hands that very map to
// the in-game state again.
class ThemeGameOverState : public NotBackablePopupState, public RoundPopupNames::ThemeGameOver {
public:
    std::string stateName() const override { return STATE_NAME; }

    // Bound to the home button: opens "Home".
    void OnGoToHome();
    // Bound to the theme list button: pops "InGame" behind the loading screen.
    void OnGoToThemeList();
    // Bound to the retry button: pushes "InGame" again, forced, with this popup's parameters.
    void OnRetry();
};
