#include "scenes/HomeScreen.hpp"

#include "host/Animator.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/OrientationSwitch.hpp"
#include "host/Sprite.hpp"
#include "host/Text.hpp"
#include "screens/HomeState.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenArtwork.hpp"
#include "ui/ScreenButton.hpp"
#include "ui/ScreenPieces.hpp"
#include "util/LightPulse.hpp"
#include "util/SimpleAnimationPlayer.hpp"

#include <algorithm>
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
constexpr Vector2 TITLE_POSITION{110.0f, 275.0f};
constexpr Vector2 TAGLINE_POSITION{110.0f, 180.0f};

// Upright, the screen is one column over the window's height, under the top row: the logo with the
// name and tagline, the best score, the two ways to play one above the other, and the round buttons.
// The room left is shared out between the blocks; on a short window the logo and then the two big
// buttons shrink first (never below a fingertip's size) before the gaps close.
constexpr float UPRIGHT_TOP_RESERVE = TOP_ROW_Y + COUNTER_SIZE.y * 0.5f + 30.0f;
constexpr float UPRIGHT_BOTTOM_RESERVE = 80.0f;
constexpr float UPRIGHT_LOGO_SCALE = 1.5f;
constexpr float UPRIGHT_MIN_LOGO_SCALE = 0.5f;
constexpr float UPRIGHT_MIN_PLAY_SCALE = ScreenPieces::MIN_TOUCH_SIDE / PLAY_BUTTON_SIZE.y * 1.3f;
constexpr float UPRIGHT_MIN_GAP = 24.0f;
constexpr float UPRIGHT_NAME_HEIGHT = 250.0f;
constexpr float UPRIGHT_TITLE_BELOW_LOGO = 70.0f;
constexpr float UPRIGHT_TAGLINE_BELOW_TITLE = 95.0f;
constexpr float UPRIGHT_ROUND_ROW_HEIGHT = ROUND_BUTTON_SIDE + 100.0f;
constexpr float UPRIGHT_ROUND_STEP = 170.0f;
constexpr float UPRIGHT_PLAY_GAP = 30.0f;
// Gaps wider than this leave the rest above and below the column.
constexpr float UPRIGHT_MAX_GAP = 160.0f;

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

// The round buttons in a row centred at `y` from the screen's centre, their captions below.
void PlaceRoundRow(const std::vector<host::Object*>& round, const std::vector<host::Object*>& captions,
                   float y, float step) {
    for (std::size_t i = 0; i < round.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * step;
        round[i]->Pin({0.5f, 0.5f}, {x, y});
        captions[i]->Pin({0.5f, 0.5f}, {x, y + CAPTION_Y - BOTTOM_ROW_Y});
    }
}

struct Column {
    host::Object* logo;
    host::Object* title;
    host::Object* tagline;
    host::Object* best;
    host::Object* challenge;
    host::Object* themes;
};

// The upright column on a screen `height` tall whose safe area starts `topInset` below its top.
void ArrangeUprightColumn(float topInset, float height, const Column& column,
                          const std::vector<host::Object*>& round,
                          const std::vector<host::Object*>& captions) {
    const float top = height * 0.5f - topInset - UPRIGHT_TOP_RESERVE;
    const float bottom = -height * 0.5f + UPRIGHT_BOTTOM_RESERVE;
    const float room = top - bottom;
    const float fixed = COUNTER_SIZE.y + UPRIGHT_ROUND_ROW_HEIGHT + UPRIGHT_PLAY_GAP + 5.0f * UPRIGHT_MIN_GAP;
    const auto nameBlock = [](float logo) {
        return LOGO_SIDE * logo + UPRIGHT_NAME_HEIGHT * std::min(1.0f, logo);
    };
    // The logo gives way first, then the two big buttons.
    float logo = UPRIGHT_LOGO_SCALE;
    float play = 1.0f;
    const float full = fixed + nameBlock(logo) + 2.0f * PLAY_BUTTON_SIZE.y;
    if (full > room) {
        logo = std::max(UPRIGHT_MIN_LOGO_SCALE, logo - (full - room) / (LOGO_SIDE + UPRIGHT_NAME_HEIGHT));
        const float left = room - fixed - nameBlock(logo);
        play = std::clamp(left / (2.0f * PLAY_BUTTON_SIZE.y), UPRIGHT_MIN_PLAY_SCALE, 1.0f);
    }
    const float content = fixed - 5.0f * UPRIGHT_MIN_GAP + nameBlock(logo) + 2.0f * PLAY_BUTTON_SIZE.y * play;
    // Five gaps: above the name block, under it, under the best score, under the buttons, under the row.
    const float gap = std::clamp((room - content) / 5.0f, 0.0f, UPRIGHT_MAX_GAP);
    const float spare = room - content - 5.0f * gap;
    float y = top - std::max(0.0f, spare) * 0.5f - gap;

    const float text = std::min(1.0f, logo);
    column.logo->SetLocalScale({logo, logo});
    column.logo->Pin({0.5f, 0.5f}, {0.0f, y - LOGO_SIDE * logo * 0.5f});
    y -= LOGO_SIDE * logo;
    column.title->SetLocalScale({text, text});
    column.title->Pin({0.5f, 0.5f}, {0.0f, y - UPRIGHT_TITLE_BELOW_LOGO * text});
    column.tagline->SetLocalScale({text, text});
    column.tagline->Pin({0.5f, 0.5f},
                        {0.0f, y - (UPRIGHT_TITLE_BELOW_LOGO + UPRIGHT_TAGLINE_BELOW_TITLE) * text});
    y -= UPRIGHT_NAME_HEIGHT * text + gap;
    column.best->Pin({0.5f, 0.5f}, {0.0f, y - COUNTER_SIZE.y * 0.5f});
    y -= COUNTER_SIZE.y + gap;
    const float button = PLAY_BUTTON_SIZE.y * play;
    column.challenge->SetLocalScale({play, play});
    column.challenge->Pin({0.5f, 0.5f}, {0.0f, y - button * 0.5f});
    y -= button + UPRIGHT_PLAY_GAP;
    column.themes->SetLocalScale({play, play});
    column.themes->Pin({0.5f, 0.5f}, {0.0f, y - button * 0.5f});
    y -= button + gap;
    PlaceRoundRow(round, captions, y - ROUND_BUTTON_SIDE * 0.5f, UPRIGHT_ROUND_STEP);
}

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
    host::Object* bestCounter = best->gameObject()->parent();
    Pieces::IconButton(safe, "SettingsButton", {}, SETTINGS_SIDE, Art::ICON_SETTINGS,
                       [state] { state->OnShowSettings(); })
        ->gameObject()
        ->Pin({1.0f, 1.0f}, {-EDGE - SETTINGS_SIDE * 0.5f, -TOP_ROW_Y});

    host::Image* logo = Pieces::Icon(root, "Logo", LOGO_POSITION, LOGO_SIDE, Art::LOGO, host::Color::white);
    AddSparkles(logo->gameObject());
    host::Object* title =
        Pieces::Title(root, "Title", TITLE_POSITION, {640.0f, 180.0f}, "Duplora")->gameObject();
    host::Object* tagline = Pieces::Label(root, "Tagline", TAGLINE_POSITION, {640.0f, 56.0f},
                                          "Spot the differences", 38, Palette::TEXT_LIGHT_SOFT)
                                ->gameObject();

    host::Object* themes =
        Pieces::CoolButton(root, "ThemeButton", {-PLAY_BUTTON_X, PLAY_ROW_Y}, PLAY_BUTTON_SIZE, "Themes",
                           Art::ICON_THEME, [state] { state->OnSelectTheme(); })
            ->gameObject();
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
    std::vector<host::Object*> round;
    std::vector<host::Object*> captions;
    for (const RoundButton& button : roundButtons) {
        round.push_back(Pieces::IconButton(root, button.name, {}, ROUND_BUTTON_SIDE, button.icon,
                                           [state, handler = button.handler] { (state->*handler)(); })
                            ->gameObject());
        captions.push_back(Pieces::Label(root, std::string(button.name) + "Caption", {},
                                         {BOTTOM_ROW_STEP, 44.0f}, button.caption, 30,
                                         Palette::TEXT_LIGHT_SOFT)
                               ->gameObject());
    }

    host::Object* challengeObject = challenge->gameObject();
    host::Object* logoObject = logo->gameObject();
    root->AddComponent<host::OrientationSwitch>()->SetArrange([=](bool upright, Vector2 size) {
        if (upright) {
            // The safe area's top edge, from the screen's.
            const float topInset = size.y * 0.5f - (safe->localPosition().y + safe->size().y * 0.5f);
            ArrangeUprightColumn(topInset, size.y,
                                 {logoObject, title, tagline, bestCounter, challengeObject, themes}, round,
                                 captions);
            return;
        }
        for (host::Object* object : {logoObject, title, tagline, challengeObject, themes}) {
            object->SetLocalScale({1.0f, 1.0f});
        }
        bestCounter->Pin({0.0f, 1.0f}, {EDGE + COUNTER_SIZE.x * 1.5f + 30.0f, -TOP_ROW_Y});
        logoObject->Pin({0.5f, 0.5f}, LOGO_POSITION);
        title->Pin({0.5f, 0.5f}, TITLE_POSITION);
        tagline->Pin({0.5f, 0.5f}, TAGLINE_POSITION);
        themes->Pin({0.5f, 0.5f}, {-PLAY_BUTTON_X, PLAY_ROW_Y});
        challengeObject->Pin({0.5f, 0.5f}, {PLAY_BUTTON_X, PLAY_ROW_Y});
        PlaceRoundRow(round, captions, BOTTOM_ROW_Y, BOTTOM_ROW_STEP);
    });

    state->SetTexts(items, best);
    root->SetActive(false);
    return state;
}
