#include "scenes/HomeScreen.hpp"

#include "host/ConstructionScope.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "screens/HomeState.hpp"
#include "screens/Palette.hpp"
#include "screens/ScreenArtwork.hpp"
#include "screens/ScreenButton.hpp"
#include "screens/ScreenPieces.hpp"

#include <string>

namespace {

using host::Vector2;
using Pieces = ScreenPieces;
using Art = ScreenArtwork;

// Distances from the safe area's edges: 24 units of margin and a little room to breathe.
constexpr float EDGE = 64.0f;
constexpr float TOP_ROW_Y = 110.0f;
constexpr float SETTINGS_SIDE = 120.0f;
constexpr Vector2 COUNTER_SIZE{300.0f, 100.0f};
constexpr Vector2 PLAY_BUTTON_SIZE{600.0f, 270.0f};
constexpr float PLAY_ROW_Y = -70.0f;
constexpr float PLAY_BUTTON_X = 310.0f;
constexpr float ROUND_BUTTON_SIDE = 130.0f;
constexpr float BOTTOM_ROW_Y = -330.0f;
constexpr float CAPTION_Y = BOTTOM_ROW_Y - 100.0f;
constexpr float BOTTOM_ROW_STEP = 190.0f;

} // namespace

HomeState* HomeScreen::Build(host::Object* canvas) {
    host::ConstructionScope scope;
    host::Object* root = host::Object::Create(HomeState::STATE_NAME, canvas);
    root->Stretch();
    auto* state = root->AddComponent<HomeState>();
    Pieces::Backdrop(root);

    // The counters and the settings keep to the top corners of the safe area on every window shape.
    host::Object* safe = host::Object::Create("Safe", root);
    safe->SetInsideSafeArea(true);
    safe->Stretch();
    host::Text* items = Pieces::Counter(safe, "Items", {}, COUNTER_SIZE, Art::ICON_ITEMS, "x0");
    items->gameObject()->parent()->Pin({0.0f, 1.0f}, {EDGE + COUNTER_SIZE.x * 0.5f, -TOP_ROW_Y});
    host::Text* best = Pieces::Counter(safe, "BestScore", {}, COUNTER_SIZE, Art::ICON_SCORE, "0");
    best->gameObject()->parent()->Pin({0.0f, 1.0f}, {EDGE + COUNTER_SIZE.x * 1.5f + 30.0f, -TOP_ROW_Y});
    Pieces::IconButton(safe, "SettingsButton", {}, SETTINGS_SIDE, Art::ICON_SETTINGS,
                       [state] { state->OnShowSettings(); })
        ->gameObject()
        ->Pin({1.0f, 1.0f}, {-EDGE - SETTINGS_SIDE * 0.5f, -TOP_ROW_Y});

    Pieces::Icon(root, "Logo", {-330.0f, 250.0f}, 230.0f, Art::LOGO, host::Color::white);
    Pieces::Title(root, "Title", {110.0f, 275.0f}, {640.0f, 180.0f}, "Duplora");
    Pieces::Label(root, "Tagline", {110.0f, 180.0f}, {640.0f, 56.0f}, "Spot the differences", 38,
                  Palette::TEXT_LIGHT_SOFT);

    Pieces::CoolButton(root, "ThemeButton", {-PLAY_BUTTON_X, PLAY_ROW_Y}, PLAY_BUTTON_SIZE, "Themes",
                       Art::ICON_THEME, [state] { state->OnSelectTheme(); });
    Pieces::PrimaryButton(root, "ChallengeButton", {PLAY_BUTTON_X, PLAY_ROW_Y}, PLAY_BUTTON_SIZE, "Challenge",
                          Art::ICON_CHALLENGE, [state] { state->OnPlayChallengeMode(); });

    struct RoundButton {
        const char* name;
        const char* caption;
        const char* icon;
        void (HomeState::*handler)();
    };
    const RoundButton roundButtons[] = {
        {"LeaderboardButton", "Ranking", Art::ICON_LEADERBOARD, &HomeState::OnShowLeaderBoard},
        {"AchievementsButton", "Medals", Art::ICON_ACHIEVEMENTS, &HomeState::OnShowAchievements},
        {"StoreButton", "Store", Art::ICON_STORE, &HomeState::OnShowStore},
        {"ShareButton", "Share", Art::ICON_SHARE, &HomeState::OnShare},
    };
    float x = -BOTTOM_ROW_STEP * 1.5f;
    for (const RoundButton& button : roundButtons) {
        Pieces::IconButton(root, button.name, {x, BOTTOM_ROW_Y}, ROUND_BUTTON_SIDE, button.icon,
                           [state, handler = button.handler] { (state->*handler)(); });
        Pieces::Label(root, std::string(button.name) + "Caption", {x, CAPTION_Y}, {BOTTOM_ROW_STEP, 44.0f},
                      button.caption, 30, Palette::TEXT_LIGHT_SOFT);
        x += BOTTOM_ROW_STEP;
    }

    state->SetTexts(items, best);
    root->SetActive(false);
    return state;
}
