#pragma once

#include "framework/NotBackablePopupState.hpp"

#include <functional>

// What the two theme completion popups (after a round, after the whole level) share: each showing
// counts towards the theme-mode interstitial, and leaving for the home screen or the theme list shows
// that interstitial first once `INTERSTITIAL_AD_THEME_ROUND_COMPLETE_INTERVAL` popups have been shown
// since the last one.
//
// Lifecycle contract: that of `NotBackablePopupState`. `OnLoad` runs the base load, then raises the
// game manager's `themeRoundCompltedCount`; a derived popup runs this load first and then shows its
// own texts. The leave operations ask the state manager for the navigation, at once or once the
// interstitial is over.
class ThemeCompletedState : public NotBackablePopupState {
public:
    host::Routine OnLoad(Params args) override;

    // Bound to the home button: opens "Home".
    void OnGoToHome();
    // Bound to the theme list button: pops "InGame" behind the loading screen, back to the theme list
    // below it.
    void OnGoToThemeList();

protected:
    ThemeCompletedState() = default;

    // Leaves the popup by `navigate`: at once, or once the interstitial is over when it is due.
    void Leave(std::function<void()> navigate);

private:
    host::Routine ProcessInterstitialAndNavigate(std::function<void()> navigate);
};
