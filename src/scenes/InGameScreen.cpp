#include "scenes/InGameScreen.hpp"

#include "host/Canvas.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/OrientationSwitch.hpp"
#include "host/Text.hpp"
#include "ingame/Board.hpp"
#include "ingame/CountdownSeconds.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/InGameTimer.hpp"
#include "ingame/InGameWidgets.hpp"
#include "ingame/TopBarSides.hpp"
#include "scenes/DifferenceReviewScreen.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenArtwork.hpp"
#include "ui/ScreenButton.hpp"
#include "ui/ScreenPieces.hpp"

namespace {

using host::Object;
using host::Vector2;
using Pieces = ScreenPieces;

// The screen in reference units: a top bar along the safe area's top edge and, below it, the two
// boards side by side (one above the other on an upright screen), kept at their shape and as large as
// the rest of the window allows.
constexpr float BAR_HEIGHT = InGameWidgets::TOP_BAR_HEIGHT;
constexpr float MOUNT = 10.0f;
// The in-game banner (320 × 50) sits in the top left corner: the round's title goes below it, and
// the gauge starts to its right.
constexpr float BANNER_WIDTH = 320.0f;
constexpr float BANNER_HEIGHT = 50.0f;
constexpr float GAUGE_LEFT = BANNER_WIDTH + 40.0f;
// The right end of the bar, from the right: pause, hint (or reward video), then the counters.
constexpr float BUTTON_SIDE = ScreenPieces::MIN_TOUCH_SIDE;
constexpr Vector2 HINT_SIZE{200.0f, BUTTON_SIDE};
constexpr float GAP = 16.0f;
constexpr float PAUSE_X = -BUTTON_SIDE * 0.5f;
constexpr float HINT_X = PAUSE_X - BUTTON_SIDE * 0.5f - GAP - HINT_SIZE.x * 0.5f;
// Challenge mode's three counters (the score, the best, the picture's found count), nearest to the
// hint first; theme mode's one found count takes the room of the three.
constexpr Vector2 ROUND_COUNTER_SIZE{190.0f, 84.0f};
constexpr int COUNTERS = 3;
constexpr float COUNTERS_RIGHT = HINT_X - HINT_SIZE.x * 0.5f - GAP;
constexpr float COUNTERS_WIDTH = ROUND_COUNTER_SIZE.x * COUNTERS + GAP * (COUNTERS - 1);
constexpr float COUNTER_X[COUNTERS] = {
    COUNTERS_RIGHT - ROUND_COUNTER_SIZE.x * 0.5f,
    COUNTERS_RIGHT - ROUND_COUNTER_SIZE.x * 1.5f - GAP,
    COUNTERS_RIGHT - ROUND_COUNTER_SIZE.x * 2.5f - GAP * 2.0f,
};
constexpr float GAUGE_RIGHT = -COUNTERS_RIGHT + COUNTERS_WIDTH + GAP * 2.0f;
constexpr float GAUGE_HEIGHT = 44.0f;
constexpr float CLOCK_SIDE = 76.0f;
// Room for "120" in the display face.
constexpr float SECONDS_WIDTH = 100.0f;
constexpr float CLOCK_WIDTH = CLOCK_SIDE + SECONDS_WIDTH;
constexpr Vector2 WRONG_MARK_SIZE{120.0f, 120.0f};
// The height of the centre messages' box, which the top bar's message scales to the bar's height.
constexpr float TOP_SPLASH_LETTERING_HEIGHT = 220.0f;
// Upright, the bar has three rows from the top: the title and the buttons, the counters (from the
// right edge), the clock and the gauge across the whole width.
constexpr float BUTTON_ROW_Y = -InGameWidgets::UPRIGHT_ROWS[0] * 0.5f;
constexpr float COUNTER_ROW_Y = -InGameWidgets::UPRIGHT_ROWS[0] - InGameWidgets::UPRIGHT_ROWS[1] * 0.5f;
constexpr float GAUGE_ROW_Y =
    -InGameWidgets::UPRIGHT_ROWS[0] - InGameWidgets::UPRIGHT_ROWS[1] - InGameWidgets::UPRIGHT_ROWS[2] * 0.5f;
// Below the hint button, under the bar.
constexpr float REWARD_TEXT_Y = -60.0f;

using Spot = TopBarSides::Spot;

// A spot on the landscape bar's one line, `x` from its right end.
constexpr Spot OnBar(float x) {
    return {{x, 0.0f}, 0.5f, GAUGE_LEFT};
}
// A spot on the upright bar's button row (after the banner's corner when mirrored) or counter row
// (counted from the right edge, the counters nearest the hint first).
constexpr Spot OnButtonRow(float x) {
    return {{x, BUTTON_ROW_Y}, 1.0f, GAUGE_LEFT};
}
constexpr Spot OnCounterRow(float x) {
    return {{x - COUNTERS_RIGHT, COUNTER_ROW_Y}, 1.0f, 0.0f};
}

Object* Stretched(Object* parent, const char* name) {
    Object* object = Object::Create(name, parent);
    object->Stretch();
    return object;
}

// A button `x` from the bar's right end, in the button row when upright.
template <typename T> T* PinRight(TopBarSides* sides, T* piece, float x) {
    sides->AddPiece(piece->gameObject(), OnBar(x), OnButtonRow(x));
    return piece;
}

// A counter `x` from the bar's right end, in the counter row when upright; returns its number.
host::Text* RightCounter(TopBarSides* sides, Object* parent, const char* name, float x, const char* icon,
                         const char* value, host::Color iconColor, Vector2 size = ROUND_COUNTER_SIZE) {
    host::Text* number = Pieces::Counter(parent, name, Vector2::zero(), size, icon, value, iconColor);
    sides->AddPiece(number->gameObject()->parent(), OnBar(x), OnCounterRow(x));
    return number;
}

// What moves with each board when the screen turns: the mount and its shadow.
struct BoardPieces {
    Object* leftMount;
    Object* leftShadow;
    Object* rightMount;
    Object* rightShadow;
};

BoardPieces BuildBoards(Object* boards, InGameState::Parts& parts) {
    // A light mount around each picture, so the pair reads as two cards on the backdrop.
    constexpr Vector2 mount{InGameWidgets::BOARD_SIDE + MOUNT * 2.0f,
                            InGameWidgets::BOARD_SIDE + MOUNT * 2.0f};
    BoardPieces pieces;
    pieces.leftMount = Pieces::Panel(boards, "LeftMount", {}, mount)->gameObject();
    pieces.leftMount->GetComponent<host::Image>()->SetRaycastTarget(false);
    pieces.rightMount = Pieces::Panel(boards, "RightMount", {}, mount)->gameObject();
    pieces.rightMount->GetComponent<host::Image>()->SetRaycastTarget(false);
    pieces.leftShadow = boards->Find("LeftMountShadow");
    pieces.rightShadow = boards->Find("RightMountShadow");
    parts.leftBoard = InGameWidgets::BuildBoard(boards, "LeftBoard", {});
    parts.rightBoard = InGameWidgets::BuildBoard(boards, "RightBoard", {});
    parts.leftCurtain = InGameWidgets::BuildCurtain(*parts.leftBoard);
    parts.rightCurtain = InGameWidgets::BuildCurtain(*parts.rightBoard);
    return pieces;
}

// The round's title under the banner's corner, at the bottom of the landscape bar's line or of the
// upright bar's button row.
void PlaceRoundTitle(Object* title, bool upright) {
    const float height = BAR_HEIGHT - BANNER_HEIGHT;
    if (upright) {
        title->Pin({0.0f, 1.0f}, {BANNER_WIDTH * 0.5f, -BANNER_HEIGHT - height * 0.5f});
    } else {
        title->Pin({0.0f, 0.0f}, {BANNER_WIDTH * 0.5f, height * 0.5f});
    }
}

TopBarSides* BuildTopBar(Object* bar, InGameState* state, InGameState::Parts& parts) {
    // The buttons and counters change sides for a left-handed player.
    auto* sides = bar->AddComponent<TopBarSides>();
    parts.roundTitleText =
        Pieces::Label(bar, "RoundTitle", Vector2::zero(), {BANNER_WIDTH, BAR_HEIGHT - BANNER_HEIGHT}, "", 34,
                      Palette::TEXT_LIGHT, Pieces::Face::DISPLAY);
    parts.roundTitleText->SetAlignment(host::Text::Alignment::MiddleLeft);
    parts.roundTitleText->SetBestFit(20);

    // The clock with the seconds left beside it, at the gauge's start.
    Object* clock = Pieces::Node(bar, "Clock", Vector2::zero(), {CLOCK_WIDTH, CLOCK_SIDE});
    Pieces::Icon(clock, "Icon", {(CLOCK_SIDE - CLOCK_WIDTH) * 0.5f, 0.0f}, CLOCK_SIDE,
                 ScreenArtwork::ICON_TIME, Palette::GOLD);
    host::Text* seconds =
        Pieces::Label(clock, "Seconds", {CLOCK_SIDE * 0.5f, 0.0f}, {SECONDS_WIDTH, CLOCK_SIDE}, "0", 48,
                      Palette::TEXT_LIGHT, Pieces::Face::DISPLAY);
    parts.timer = InGameWidgets::BuildTimer(bar, Vector2::zero());
    // The game's own tints: a light green that turns amber when time runs low.
    parts.timer->SetGaugeColors(Palette::FOUND, Palette::WARNING);
    clock->AddComponent<CountdownSeconds>()->SetParts(parts.timer, seconds, Palette::TEXT_LIGHT,
                                                      Palette::WARNING);
    sides->SetGauge({parts.timer->gameObject(),
                     clock,
                     CLOCK_WIDTH,
                     GAP,
                     GAUGE_HEIGHT,
                     {GAUGE_LEFT, GAUGE_RIGHT, 0.5f, 0.0f},
                     {0.0f, 0.0f, 1.0f, GAUGE_ROW_Y}});

    PinRight(sides,
             Pieces::IconButton(bar, "PauseButton", Vector2::zero(), BUTTON_SIDE, ScreenArtwork::ICON_PAUSE,
                                [state] { state->OnPauseGame(); }),
             PAUSE_X);

    parts.itemUseButton = Pieces::Node(bar, "ItemUseButton", Vector2::zero(), HINT_SIZE);
    sides->AddPiece(parts.itemUseButton, OnBar(HINT_X), OnButtonRow(HINT_X));
    ScreenButton* hint =
        Pieces::PrimaryButton(parts.itemUseButton, "HintButton", Vector2::zero(), HINT_SIZE, "x0",
                              ScreenArtwork::ICON_HINT, [state] { state->OnUseHintItem(); });
    parts.hintItemButton = hint;
    parts.itemAmountText = hint->label();

    parts.normalModeRoot = Stretched(bar, "ThemeRoot");
    // Theme mode has one counter: it takes the room of the challenge's two.
    parts.foundDifferenceText = RightCounter(
        sides, parts.normalModeRoot, "Found", COUNTERS_RIGHT - COUNTERS_WIDTH * 0.5f,
        ScreenArtwork::ICON_FOUND, "0/0", Palette::FOUND, {COUNTERS_WIDTH, ROUND_COUNTER_SIZE.y});
    parts.itemRewardAdButton =
        PinRight(sides,
                 Pieces::SecondaryButton(parts.normalModeRoot, "RewardAdButton", Vector2::zero(), HINT_SIZE,
                                         "+" + std::to_string(InGameState::DESKTOP_REWARD_ITEM_AMOUNT),
                                         ScreenArtwork::ICON_PLAY, [state] { state->OnRewardAdHintItem(); }),
                 HINT_X)
            ->gameObject();

    // Challenge mode shows three counters in the room of the two: the score next to the hint, the best,
    // then the picture's found count.
    parts.challengeModeRoot = Stretched(bar, "ChallengeRoot");
    parts.challengeFoundDifferenceText = RightCounter(sides, parts.challengeModeRoot, "Found", COUNTER_X[2],
                                                      ScreenArtwork::ICON_FOUND, "0/0", Palette::FOUND);
    parts.currentScoreText = RightCounter(sides, parts.challengeModeRoot, "Score", COUNTER_X[0],
                                          ScreenArtwork::ICON_SCORE, "0", Palette::TEXT_LIGHT);
    parts.bestScoreText = RightCounter(sides, parts.challengeModeRoot, "BestScore", COUNTER_X[1],
                                       ScreenArtwork::ICON_STAR, "0", Palette::GOLD);

    // The reward text rises to its place just below the hint button.
    parts.rewardItemHUD = Pieces::Label(bar, "RewardText", Vector2::zero(), {HINT_SIZE.x, 80.0f}, "", 64,
                                        Palette::GOLD, Pieces::Face::DISPLAY);
    const Spot reward{{HINT_X, REWARD_TEXT_Y}, 0.0f, GAUGE_LEFT};
    sides->AddPiece(parts.rewardItemHUD->gameObject(), reward, reward);
    return sides;
}

} // namespace

InGameState* InGameScreen::Build(Object* parent) {
    // Awoken together once wired, as a scene build does.
    host::ConstructionScope scope;
    Object* root = Object::Create(InGameState::STATE_NAME, parent);
    root->SetSize(host::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    auto* state = root->AddComponent<InGameState>();
    InGameState::Parts parts;

    const InGameWidgets::Frame frame = InGameWidgets::BuildFrame(root, host::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The screens' backdrop under everything, in place of the frame's plain one.
    Pieces::Backdrop(root)->SetAsFirstSibling();
    const BoardPieces boards = BuildBoards(frame.boards, parts);
    TopBarSides* sides = BuildTopBar(frame.topBar, state, parts);

    parts.warningFrame = InGameWidgets::Panel("WarningFrame", root, Vector2::zero(),
                                              host::Canvas::DEFAULT_REFERENCE_RESOLUTION, Palette::WARNING);
    parts.warningFrame->SetSprite(ScreenArtwork::Svg(ScreenArtwork::WARNING_FRAME));
    parts.warningFrame->gameObject()->Stretch();
    // The mark is placed in screen coordinates, where the board reports the touch.
    parts.wrongMarkImage =
        InGameWidgets::Panel("WrongMark", root, Vector2::zero(), WRONG_MARK_SIZE, host::Color::white);
    parts.wrongMarkImage->SetSprite(ScreenArtwork::Svg(ScreenArtwork::WRONG_MARK));
    parts.splash = InGameWidgets::BuildSplash(root, "Splash", Vector2::zero(), true);
    // "Hurry Up" rides across the top bar, in lettering the bar's height, and leaves the pictures
    // uncovered; the frame, the gauge and the seconds beside it tell of the last seconds too.
    parts.topSplash = InGameWidgets::BuildSplash(frame.topBar, "TopSplash", Vector2::zero(), false,
                                                 InGameWidgets::TOP_BAR_HEIGHT / TOP_SPLASH_LETTERING_HEIGHT);

    state->SetParts(parts);
    DifferenceReviewScreen::Build(root, state, parts);
    Object* title = parts.roundTitleText->gameObject();
    Object* leftBoard = parts.leftBoard->gameObject();
    Object* rightBoard = parts.rightBoard->gameObject();
    root->AddComponent<host::OrientationSwitch>()->SetArrange([=](bool upright, Vector2) {
        InGameWidgets::ArrangeFrame(frame, upright);
        // The left board is the upper one on an upright screen.
        const Vector2 offset =
            upright ? Vector2{0.0f, InGameWidgets::BOARD_X} : Vector2{-InGameWidgets::BOARD_X, 0.0f};
        const Vector2 shadow = Pieces::PANEL_SHADOW_OFFSET;
        leftBoard->SetLocalPosition(offset);
        boards.leftMount->SetLocalPosition(offset);
        boards.leftShadow->SetLocalPosition(offset + shadow);
        rightBoard->SetLocalPosition(-offset);
        boards.rightMount->SetLocalPosition(-offset);
        boards.rightShadow->SetLocalPosition(shadow - offset);
        PlaceRoundTitle(title, upright);
        sides->SetUpright(upright);
    });
    root->SetActive(false);
    return state;
}
