#pragma once

#include "framework/State.hpp"

#include <string>

namespace host {
class Text;
}

// The lobby, to which the game returns after the intro and after every play: the hint items owned,
// the best challenge score, the lobby music and the home banner, a sign-in on the first load, and the
// ways out (theme selection, challenge mode, leaderboard, settings, sharing, and the store and
// achievements, which only show a notice).
//
// Lifecycle contract: that of `State`.
//   OnLoad    runs the base load; reads "InstantMessage"; on the first load of the process only, waits
//             for the sign-in attempt to answer, however long it takes; shows "x<items>" and the best
//             score; loads the home banner
//   OnEnter   "Game_Lobby_Show", shows the banner, plays "bgm_lobby", then shows the instant message
//             (if any) on the global splash and waits until the splash is done
//   OnUnload  hides and removes the banner, then runs the base unload
//   OnUpdate  the back key opens the settings
// Set the texts before the state is loaded.
class HomeState : public State {
public:
    static constexpr const char* STATE_NAME = "Home";
    static constexpr const char* PARAM_INSTANT_MESSAGE = "InstantMessage";
    static constexpr const char* BANNER_NAME = "banner_main_bottom_left";
    static constexpr const char* BGM_LOBBY = "bgm_lobby";
    static constexpr const char* EVENT_LOBBY_SHOW = "Game_Lobby_Show";
    static constexpr const char* EVENT_LOBBY_SHARE = "click_lobby_share";

    void SetTexts(host::Text* itemAmountText, host::Text* challangeModeScoreText);

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;
    host::Routine OnEnter() override;
    host::Routine OnUnload() override;
    void OnUpdate() override;

    // --- Button handlers -----------------------------------------------------------------------
    void OnSelectTheme();
    // Opens "InGame" in challenge mode with every picture that has a part the challenge admits, in
    // catalogue order; without one, the "Data Error" box, whose OK opens "Home" again.
    void OnPlayChallengeMode();
    void OnShowStore();
    void OnShowAchievements();
    void OnShowLeaderBoard();
    void OnShowSettings();
    void OnShare();

    bool isFirstLoad() const { return _isFirstLoad; }

private:
    host::Routine ProcessSignIn();

    host::Text* _itemAmountText = nullptr;
    host::Text* _challangeModeScoreText = nullptr;
    bool _isFirstLoad = true;
    std::string _instantMessage;
};
