#pragma once

#include "framework/State.hpp"

#include <string>
#include <vector>

class ThemeCard;

namespace host {
class Object;
}

// The theme list, pushed from the home screen: one card per theme (all but the challenge's), built
// one a frame at start-up from the card template. It fades in and out, and every card refreshes on
// entry and on every return from a play, which is when a card animates a completed level.
//
// Lifecycle contract: that of `State`.
//   OnInitialize  builds the cards, one per frame, in the catalogue's theme order
//   OnLoad        makes the screen invisible, then runs the base load
//   OnEnter       "Game_themeMode_show", fades in over `APPEAR_TIME`, refreshes every card
//   OnExit        fades out over `APPEAR_TIME`
//   OnResume      reloads and shows the home banner, plays "bgm_lobby", refreshes every card
// The back key is the base's: it pops the list, back to the home screen. Set the parts before the
// state manager's start-up.
class SelectThemeState : public State {
public:
    static constexpr const char* STATE_NAME = "Select Theme";
    static constexpr float APPEAR_TIME = 0.2f;
    static constexpr const char* EVENT_THEME_MODE_SHOW = "Game_themeMode_show";
    static constexpr const char* CHALLENGE_THEME_NAME = "Challenge";

    // `canvasGroup` holds the screen's canvas group; the template is inactive and holds a `ThemeCard`.
    void SetParts(host::Object* canvasGroup, host::Object* themeButtonPrefab, host::Object* contentRoot);

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnInitialize() override;
    host::Routine OnLoad(Params args) override;
    host::Routine OnEnter() override;
    host::Routine OnExit() override;
    host::Routine OnResume() override;

    void RefreshThemeCards();
    const std::vector<ThemeCard*>& themeCards() const { return _themeCards; }

private:
    host::Object* _canvasGroup = nullptr;
    host::Object* _themeButtonPrefab = nullptr;
    host::Object* _contentRoot = nullptr;
    std::vector<ThemeCard*> _themeCards;
};
