#include "scenes/InGameScreen.hpp"

#include "host/Button.hpp"
#include "host/Canvas.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "ingame/Board.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/InGameWidgets.hpp"

#include <functional>
#include <string>

namespace {

using host::Color;
using host::Object;
using host::Vector2;

constexpr Vector2 FULL_SCREEN{4000.0f, 4000.0f};
constexpr float BOARD_Y = -52.0f;
constexpr float BOARD_X = 482.0f;
constexpr float HUD_Y = 482.0f;

using Widgets = InGameWidgets;

host::Text* Label(const char* name, Object* parent, Vector2 position, Vector2 size, int fontSize,
                  Color color) {
    return Widgets::Label(name, parent, position, size, "", fontSize, color);
}

host::Button* MakeButton(const char* name, Object* parent, Vector2 position, Vector2 size, Color color,
                         const std::string& caption, std::function<void()> onClick) {
    Object* object = Widgets::Panel(name, parent, position, size, color, true)->gameObject();
    auto* button = object->AddComponent<host::Button>();
    button->AddListener(std::move(onClick));
    Label("Caption", object, {0.0f, 0.0f}, size, 34, Color::white)->SetText(caption);
    return button;
}

} // namespace

InGameState* InGameScreen::Build(Object* parent) {
    // Awoken together once wired, as a scene build does.
    host::ConstructionScope scope;
    Object* root = Object::Create(InGameState::STATE_NAME, parent);
    root->SetSize(host::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    auto* state = root->AddComponent<InGameState>();
    InGameState::Parts parts;

    Widgets::Panel("Background", root, {0.0f, 0.0f}, FULL_SCREEN, Color(0.1f, 0.12f, 0.2f));
    parts.leftBoard = InGameWidgets::BuildBoard(root, "LeftBoard", {-BOARD_X, BOARD_Y});
    parts.rightBoard = InGameWidgets::BuildBoard(root, "RightBoard", {BOARD_X, BOARD_Y});
    parts.leftCurtain = InGameWidgets::BuildCurtain(*parts.leftBoard);
    parts.rightCurtain = InGameWidgets::BuildCurtain(*parts.rightBoard);

    Object* hud = Widgets::Node("Hud", root, {0.0f, HUD_Y}, {1920.0f, 100.0f});
    parts.timer = InGameWidgets::BuildTimer(hud, {0.0f, 0.0f});
    parts.roundTitleText = Label("RoundTitle", hud, {-560.0f, -70.0f}, {600.0f, 50.0f}, 30, Color::white);
    MakeButton("PauseButton", hud, {900.0f, 0.0f}, {96.0f, 96.0f}, Color(0.3f, 0.35f, 0.55f), "II",
               [state] { state->OnPauseGame(); });

    parts.normalModeRoot = Widgets::Node("ThemeRoot", root, {0.0f, 0.0f}, {0.0f, 0.0f});
    parts.foundDifferenceText =
        Label("Found", parts.normalModeRoot, {780.0f, HUD_Y - 70.0f}, {200.0f, 50.0f}, 40, Color::white);
    parts.itemRewardAdButton =
        MakeButton("RewardAdButton", parts.normalModeRoot, {-880.0f, -440.0f}, {140.0f, 96.0f},
                   Color(0.9f, 0.5f, 0.2f), "Video", [state] { state->OnRewardAdHintItem(); })
            ->gameObject();

    parts.challengeModeRoot = Widgets::Node("ChallengeRoot", root, {0.0f, 0.0f}, {0.0f, 0.0f});
    parts.bestScoreText = Label("BestScore", parts.challengeModeRoot, {560.0f, HUD_Y - 70.0f},
                                {200.0f, 50.0f}, 32, Color::white);
    parts.currentScoreText =
        Label("Score", parts.challengeModeRoot, {780.0f, HUD_Y - 70.0f}, {200.0f, 50.0f}, 40, Color::white);

    parts.itemUseButton = Widgets::Node("ItemUseButton", root, {-880.0f, -440.0f}, {140.0f, 96.0f});
    parts.hintItemButton = MakeButton("HintButton", parts.itemUseButton, {0.0f, 0.0f}, {140.0f, 96.0f},
                                      Color(0.25f, 0.6f, 0.4f), "Hint", [state] { state->OnUseHintItem(); });
    parts.itemAmountText =
        Label("ItemAmount", parts.itemUseButton, {0.0f, 70.0f}, {140.0f, 40.0f}, 30, Color::white);
    parts.rewardItemHUD =
        Label("RewardText", root, {-880.0f, -330.0f}, {200.0f, 60.0f}, 48, Color(1.0f, 0.85f, 0.3f));

    parts.warningFrame =
        Widgets::Panel("WarningFrame", root, {0.0f, 0.0f}, {1920.0f, 1080.0f}, Color(1.0f, 0.2f, 0.2f, 0.3f));
    parts.wrongMarkImage =
        Widgets::Panel("WrongMark", root, {0.0f, 0.0f}, {120.0f, 120.0f}, Color(1.0f, 0.25f, 0.25f));
    parts.splash = InGameWidgets::BuildSplash(root, "Splash", {0.0f, 0.0f}, true);
    parts.topSplash = InGameWidgets::BuildSplash(root, "TopSplash", {0.0f, 330.0f}, false);

    state->SetParts(parts);
    root->SetActive(false);
    return state;
}
