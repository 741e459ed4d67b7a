/*
 * Counts the popup's showings on the game manager and decides, when the player leaves, whether an
 * interstitial comes before the navigation. Both buttons go through Leave, and both of its paths
 * end in Navigate.
 */
#include "screens/ThemeCompletedState.hpp"

#include "content/GameConstants.hpp"
#include "framework/GameManager.hpp"
#include "framework/StateManager.hpp"
#include "screens/InterstitialAdShow.hpp"

host::Routine ThemeCompletedState::OnLoad(Params args) {
    co_await NotBackablePopupState::OnLoad(std::move(args));
    if (GameManager* game = GameManager::instance()) {
        ++game->themeRoundCompltedCount;
    }
}

void ThemeCompletedState::OnGoToHome() {
    Leave(Destination::HOME);
}

void ThemeCompletedState::OnGoToThemeList() {
    Leave(Destination::THEME_LIST);
}

void ThemeCompletedState::Leave(Destination destination) {
    GameManager* game = GameManager::instance();
    // Without a game manager there is no count, so navigation follows at once. If the interval
    // were 3, counts 1 and 2 would navigate directly and 3 would show the interstitial.
    if (game == nullptr || game->themeRoundCompltedCount <
                               content::GameConstants::INTERSTITIAL_AD_THEME_ROUND_COMPLETE_INTERVAL) {
        Navigate(destination);
        return;
    }
    // Cleared before the routine starts, so the next showing counts from zero.
    game->themeRoundCompltedCount = 0;
    StartCoroutine(ProcessInterstitialAndNavigate(destination), "ThemeCompletedState.ProcessInterstitial");
}

void ThemeCompletedState::Navigate(Destination destination) {
    StateManager* manager = StateManager::instance();
    if (destination == Destination::HOME) {
        manager->OpenState("Home");
    } else {
        manager->PopState("InGame", true);
    }
}

host::Routine ThemeCompletedState::ProcessInterstitialAndNavigate(Destination destination) {
    co_await InterstitialAdShow::Process(content::GameConstants::AD_INTERSTITIAL_THEME_ROUND_COMPLETE);
    Navigate(destination);
}
