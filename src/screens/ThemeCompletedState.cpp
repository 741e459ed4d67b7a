/*
 * Counts the showings of the completion popups and decides at the way out whether an interstitial
 * is due. The buttons wrap their navigation in a callback for the shared leave step, which runs it
 * at once or hands it to a routine that shows the advertisement first. The count is kept on the
 * game manager, not on the popup, so successive popups add to the same one.
 */
#include "screens/ThemeCompletedState.hpp"

#include "content/GameConstants.hpp"
#include "framework/StateManager.hpp"
#include "ingame/GameManager.hpp"
#include "screens/InterstitialAdShow.hpp"

host::Routine ThemeCompletedState::OnLoad(Params args) {
    co_await NotBackablePopupState::OnLoad(std::move(args));
    if (GameManager* game = GameManager::instance()) {
        ++game->themeRoundCompltedCount;
    }
}

void ThemeCompletedState::OnGoToHome() {
    Leave([] { StateManager::instance()->OpenState("Home"); });
}

void ThemeCompletedState::OnGoToThemeList() {
    Leave([] { StateManager::instance()->PopState("InGame", true); });
}

void ThemeCompletedState::Leave(std::function<void()> navigate) {
    GameManager* game = GameManager::instance();
    // With an interval of 3, counts 1 and 2 navigate at once and 3 goes on to the interstitial.
    // Without a game manager there is no count, so the player still gets out.
    if (game == nullptr || game->themeRoundCompltedCount <
                               content::GameConstants::INTERSTITIAL_AD_THEME_ROUND_COMPLETE_INTERVAL) {
        navigate();
        return;
    }
    game->themeRoundCompltedCount = 0;
    StartCoroutine(ProcessInterstitialAndNavigate(std::move(navigate)),
                   "ThemeCompletedState.ProcessInterstitial");
}

host::Routine ThemeCompletedState::ProcessInterstitialAndNavigate(std::function<void()> navigate) {
    // The callback is a by-value parameter, so the routine's frame keeps it alive across this
    // wait, after `Leave` has returned.
    co_await InterstitialAdShow::Process(content::GameConstants::AD_INTERSTITIAL_THEME_ROUND_COMPLETE);
    navigate();
}
