#include "scenes/HomeScreen.hpp"

#include "host/Animator.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Sprite.hpp"
#include "host/Text.hpp"
#include "screens/HomeState.hpp"
#include "screens/Palette.hpp"
#include "screens/ScreenArtwork.hpp"
#include "screens/ScreenButton.hpp"
#include "screens/ScreenPieces.hpp"
#include "util/LightPulse.hpp"
#include "util/SimpleAnimationPlayer.hpp"

#include <memory>
#include <string>
#include <vector>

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
constexpr Vector2 LOGO_POSITION{-330.0f, 250.0f};
constexpr float LOGO_SIDE = 230.0f;

// Sparkles on the logo twinkle now and then: the strip's twinkle, then its empty frame for a rest,
// each sparkle at its own random pace, so that they never twinkle in step. At the fastest pace a
// twinkle comes about once a second.
constexpr float SPARKLE_FRAMES_PER_SECOND = 10.0f;
constexpr int SPARKLE_REST_FRAMES = 9;
struct Sparkle {
    // From the logo's centre: the glint on the magnifier's lens, the corners of the two pictures.
    Vector2 position;
    float side;
};
constexpr Sparkle SPARKLES[] = {
    {{22.0f, -49.0f}, 48.0f}, {{103.0f, 60.0f}, 64.0f}, {{-100.0f, 57.0f}, 44.0f}};

// A warm light swells over the challenge button's face and fades again, then rests: it draws the
// eye to the main way to play without pulling at it.
constexpr float PLAY_LIGHT_INTENSITY = 0.6f;
constexpr float PLAY_LIGHT_FADE_SPEED = 0.5f;
constexpr float PLAY_LIGHT_REST = 2.4f;

void AddSparkles(host::Object* logo) {
    std::vector<std::shared_ptr<const host::Sprite>> clip = Art::Strip(Art::SPARKLE);
    if (clip.empty()) {
        return;
    }
    clip.insert(clip.end(), SPARKLE_REST_FRAMES - 1, clip.back());
    for (std::size_t i = 0; i < std::size(SPARKLES); ++i) {
        host::Object* sparkle = Pieces::Node(logo, "Sparkle" + std::to_string(i), SPARKLES[i].position,
                                             {SPARKLES[i].side, SPARKLES[i].side});
        sparkle->AddComponent<host::Image>()->SetRaycastTarget(false);
        sparkle->AddComponent<host::Animator>()->SetClip(clip, SPARKLE_FRAMES_PER_SECOND);
        sparkle->AddComponent<SimpleAnimationPlayer>();
    }
}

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

    host::Image* logo = Pieces::Icon(root, "Logo", LOGO_POSITION, LOGO_SIDE, Art::LOGO, host::Color::white);
    AddSparkles(logo->gameObject());
    Pieces::Title(root, "Title", {110.0f, 275.0f}, {640.0f, 180.0f}, "Duplora");
    Pieces::Label(root, "Tagline", {110.0f, 180.0f}, {640.0f, 56.0f}, "Spot the differences", 38,
                  Palette::TEXT_LIGHT_SOFT);

    Pieces::CoolButton(root, "ThemeButton", {-PLAY_BUTTON_X, PLAY_ROW_Y}, PLAY_BUTTON_SIZE, "Themes",
                       Art::ICON_THEME, [state] { state->OnSelectTheme(); });
    ScreenButton* challenge =
        Pieces::PrimaryButton(root, "ChallengeButton", {PLAY_BUTTON_X, PLAY_ROW_Y}, PLAY_BUTTON_SIZE,
                              "Challenge", Art::ICON_CHALLENGE, [state] { state->OnPlayChallengeMode(); });
    LightPulse::Add(challenge->gameObject()->Find("Face"), Palette::ACCENT_LIGHT, PLAY_LIGHT_INTENSITY,
                    PLAY_LIGHT_FADE_SPEED, PLAY_LIGHT_REST);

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
