#include "scenes/ResultPopupScreens.hpp"

#include "content/GameConstants.hpp"
#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/OrientationSwitch.hpp"
#include "host/Text.hpp"
#include "screens/ChallengeContinueState.hpp"
#include "screens/ChallengeResultState.hpp"
#include "screens/DifferenceReviewOffer.hpp"
#include "screens/RewardStamp.hpp"
#include "screens/ThemeGameOverState.hpp"
#include "screens/ThemeRoundCompletedState.hpp"
#include "screens/ThemeStageCompletedState.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenArtwork.hpp"
#include "ui/ScreenButton.hpp"
#include "ui/ScreenPieces.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vector2;
using Pieces = ScreenPieces;

constexpr Vector2 PANEL_SIZE{1120.0f, 660.0f};
constexpr Vector2 TITLE_SIZE{960.0f, 120.0f};
constexpr float TITLE_Y = 235.0f;
constexpr Vector2 BUTTON_SIZE{320.0f, 130.0f};
constexpr float BUTTON_Y = -215.0f;
// Three buttons side by side, or two about the centre.
constexpr float BUTTON_STEP = 350.0f;
constexpr float PAIR_OFFSET = 190.0f;
constexpr Vector2 STAMP_SIDE{180.0f, 180.0f};
// The stamp lands askew in the panel's upper right corner, right of the title and above the texts.
constexpr Vector2 STAMP_POSITION{455.0f, 215.0f};
constexpr float STAMP_ROTATION = -14.0f;
// The "Show differences" offer, centred above the row of buttons.
constexpr Vector2 REVIEW_SIZE{540.0f, ScreenPieces::MIN_TOUCH_SIDE};
constexpr float REVIEW_Y = -70.0f;
// Upright, the panel is narrow enough for the narrowest phone and the buttons stand in a column
// below the texts, the main action first; the panel grows downwards to hold them.
constexpr float UPRIGHT_TEXT_WIDTH = ScreenPieces::UPRIGHT_POPUP_WIDTH - 80.0f;
constexpr float UPRIGHT_BUTTON_STEP = 160.0f;
constexpr Vector2 UPRIGHT_STAMP_POSITION{ScreenPieces::UPRIGHT_POPUP_WIDTH * 0.5f - 40.0f, TITLE_Y + 150.0f};

// The pieces of a result popup that an upright screen places otherwise: the panel, the texts that
// span it, the stamp and the row of buttons, from left to right.
struct PopupPieces {
    host::Image* panel = nullptr;
    std::vector<Object*> texts;
    Object* stamp = nullptr;
    std::vector<Object*> buttons;
};

// The popup's root with its dimmer and the panel that pops, wired to `state`; returns the panel's
// holder, under which the popup's pieces go.
template <typename T> Object* Frame(T* state, const std::string& title, PopupPieces& pieces) {
    Object* root = state->gameObject();
    root->SetSize(host::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    Pieces::Dim(root);
    Object* popup = Pieces::Node(root, "Popup", {0.0f, 0.0f}, PANEL_SIZE);
    pieces.panel = Pieces::Panel(popup, "Panel", {0.0f, 0.0f}, PANEL_SIZE);
    pieces.texts.push_back(
        Pieces::Title(popup, "Title", {0.0f, TITLE_Y}, TITLE_SIZE, title, Palette::INK)->gameObject());
    state->SetPopup(popup);
    return popup;
}

// Lays the popup out for the screen's orientation whenever it turns.
void Arrange(State* state, PopupPieces pieces) {
    const std::vector<Vector2> rowPlaces = [&] {
        std::vector<Vector2> places;
        for (const Object* button : pieces.buttons) {
            places.push_back(button->localPosition().XY());
        }
        return places;
    }();
    std::vector<float> textWidths;
    for (const Object* text : pieces.texts) {
        textWidths.push_back(text->size().x);
    }
    state->gameObject()->AddComponent<host::OrientationSwitch>()->SetArrange([=](bool upright, Vector2) {
        const std::size_t count = pieces.buttons.size();
        const float grow = upright ? UPRIGHT_BUTTON_STEP * static_cast<float>(count - 1) : 0.0f;
        const Vector2 panel =
            upright ? Vector2{ScreenPieces::UPRIGHT_POPUP_WIDTH, PANEL_SIZE.y + grow} : PANEL_SIZE;
        Pieces::ResizePanel(pieces.panel, {0.0f, -grow * 0.5f}, panel);
        for (std::size_t i = 0; i < pieces.texts.size(); ++i) {
            Object* text = pieces.texts[i];
            text->SetSize(
                {upright ? std::min(textWidths[i], UPRIGHT_TEXT_WIDTH) : textWidths[i], text->size().y});
        }
        if (pieces.stamp != nullptr) {
            pieces.stamp->SetLocalPosition(upright ? UPRIGHT_STAMP_POSITION : STAMP_POSITION);
        }
        for (std::size_t i = 0; i < count; ++i) {
            // The rightmost button, the main action, heads the column.
            const float row = static_cast<float>(count - 1 - i);
            pieces.buttons[i]->SetLocalPosition(upright ? Vector2{0.0f, BUTTON_Y - row * UPRIGHT_BUTTON_STEP}
                                                        : rowPlaces[i]);
        }
    });
}

// Naming the root after the state gives the popup's pieces their paths, such as
// "<state>/Popup/NextButton".
template <typename T> T* MakeState(Object* parent) {
    Object* root = Object::Create(T::STATE_NAME, parent);
    return root->AddComponent<T>();
}

// A big number or name in the display face.
host::Text* Headline(Object* popup, PopupPieces& pieces, const std::string& name, float y, int fontSize,
                     host::Color color) {
    host::Text* text = Pieces::Label(popup, name, {0.0f, y}, {980.0f, fontSize * 1.4f}, "", fontSize, color,
                                     Pieces::Face::DISPLAY);
    pieces.texts.push_back(text->gameObject());
    return text;
}

void Sentence(Object* popup, PopupPieces& pieces, const std::string& name, float y, const std::string& text) {
    pieces.texts.push_back(
        Pieces::Label(popup, name, {0.0f, y}, {980.0f, 70.0f}, text, 40, Palette::INK_SOFT)->gameObject());
}

void SecondaryButton(Object* popup, PopupPieces& pieces, const std::string& name, float x,
                     const std::string& label, const std::string& icon, std::function<void()> onClick) {
    pieces.buttons.push_back(
        Pieces::SecondaryButton(popup, name, {x, BUTTON_Y}, BUTTON_SIZE, label, icon, std::move(onClick))
            ->gameObject());
}

void PrimaryButton(Object* popup, PopupPieces& pieces, const std::string& name, float x,
                   const std::string& label, const std::string& icon, std::function<void()> onClick) {
    pieces.buttons.push_back(
        Pieces::PrimaryButton(popup, name, {x, BUTTON_Y}, BUTTON_SIZE, label, icon, std::move(onClick))
            ->gameObject());
}

// A medal or stamp with its caption, coming down onto the panel when it is shown.
Object* Stamp(Object* popup, const std::string& name, const std::string& art, const std::string& caption,
              const std::string& sound) {
    Object* stamp = Pieces::Node(popup, name, STAMP_POSITION, STAMP_SIDE);
    // The turn is set on the stamp's root, so the art and the caption tilt together.
    stamp->SetLocalRotation(STAMP_ROTATION);
    stamp->AddComponent<host::CanvasGroup>();
    // The art is 144 across, four fifths of the stamp's 180, and raised by 20 to make room for the
    // caption, which is centred at -81 and 20 wider than the stamp.
    Pieces::Icon(stamp, "Art", {0.0f, 20.0f}, STAMP_SIDE.x * 0.8f, art, host::Color::white);
    Pieces::Label(stamp, "Caption", {0.0f, -STAMP_SIDE.y * 0.45f}, {STAMP_SIDE.x + 20.0f, 50.0f}, caption, 36,
                  Palette::ACCENT_COOL, Pieces::Face::DISPLAY);
    auto* reward = stamp->AddComponent<RewardStamp>();
    reward->SetSound(sound);
    return stamp;
}

// The two ways out of a theme popup, in the first two of three places.
template <typename T> void ThemeLeaveButtons(Object* popup, PopupPieces& pieces, T* state) {
    SecondaryButton(popup, pieces, "HomeButton", -BUTTON_STEP, "Home", ScreenArtwork::ICON_HOME,
                    [state] { state->OnGoToHome(); });
    SecondaryButton(popup, pieces, "ThemeListButton", 0.0f, "Themes", ScreenArtwork::ICON_THEME,
                    [state] { state->OnGoToThemeList(); });
}

// The offer to look at the failed round, above the buttons; it shows only after a time over.
void ReviewOffer(Object* popup, State* state) {
    // The component sits on the state's own object, while its button hangs under the popup with
    // the other pieces.
    auto* offer = state->gameObject()->AddComponent<DifferenceReviewOffer>();
    ScreenButton* button =
        Pieces::CoolButton(popup, "ShowDifferencesButton", {0.0f, REVIEW_Y}, REVIEW_SIZE, "Show differences",
                           ScreenArtwork::ICON_FOUND, [offer] { offer->OnShowDifferences(); });
    // The offer gets the button's game object, so it can switch the whole button on or off.
    offer->SetButton(button->gameObject());
}

State* BuildThemeRoundComplete(Object* parent) {
    auto* state = MakeState<ThemeRoundCompletedState>(parent);
    PopupPieces pieces;
    Object* popup = Frame(state, "Picture Cleared!", pieces);
    Sentence(popup, pieces, "ProgressCaption", 115.0f, "Pictures done in this theme");
    state->SetProgressText(Headline(popup, pieces, "Progress", 10.0f, 110, Palette::ACCENT));
    ThemeLeaveButtons(popup, pieces, state);
    PrimaryButton(popup, pieces, "NextButton", BUTTON_STEP, "Next", ScreenArtwork::ICON_PLAY,
                  [state] { state->OnNext(); });
    Arrange(state, pieces);
    return state;
}

State* BuildThemeStageComplete(Object* parent) {
    auto* state = MakeState<ThemeStageCompletedState>(parent);
    PopupPieces pieces;
    Object* popup = Frame(state, "Stage Clear!", pieces);
    state->SetThemeNameText(Headline(popup, pieces, "ThemeName", 120.0f, 80, Palette::ACCENT));
    Sentence(popup, pieces, "Message", 40.0f, "Every picture of the level found");
    // The level clear already sounded with its splash; the stamp lands silently.
    pieces.stamp = Stamp(popup, "ClearStamp", ScreenArtwork::MEDAL_COMPLETE, "CLEAR", "");
    ThemeLeaveButtons(popup, pieces, state);
    PrimaryButton(popup, pieces, "ShareButton", BUTTON_STEP, "Share", ScreenArtwork::ICON_SHARE,
                  [state] { state->OnShare(); });
    // Above the row, where the game-over popup offers its review: the level the clear opened.
    state->SetPlayMasterButton(Pieces::CoolButton(popup, "PlayMasterButton", {0.0f, REVIEW_Y + 5.0f},
                                                  REVIEW_SIZE, "Play Master", ScreenArtwork::ICON_PLAY,
                                                  [state] { state->OnPlayMaster(); })
                                   ->gameObject());
    Arrange(state, pieces);
    return state;
}

State* BuildThemeGameOver(Object* parent) {
    auto* state = MakeState<ThemeGameOverState>(parent);
    PopupPieces pieces;
    Object* popup = Frame(state, "Time's Up", pieces);
    Sentence(popup, pieces, "Message", 125.0f, "The pictures you have cleared stay cleared.");
    Sentence(popup, pieces, "RetryMessage", 55.0f, "Try again from this picture?");
    ReviewOffer(popup, state);
    ThemeLeaveButtons(popup, pieces, state);
    PrimaryButton(popup, pieces, "RetryButton", BUTTON_STEP, "Retry", ScreenArtwork::ICON_RETRY,
                  [state] { state->OnRetry(); });
    Arrange(state, pieces);
    return state;
}

State* BuildChallengeContinue(Object* parent) {
    auto* state = MakeState<ChallengeContinueState>(parent);
    PopupPieces pieces;
    Object* popup = Frame(state, "Time's Up", pieces);
    host::Text* score = Headline(popup, pieces, "Score", 115.0f, 80, Palette::ACCENT);
    host::Text* best = Headline(popup, pieces, "BestScore", 35.0f, 48, Palette::INK_SOFT);
    state->SetTexts(best, score);
    Sentence(popup, pieces, "Message", -60.0f, "Watch a short video for 30 more seconds");
    SecondaryButton(popup, pieces, "CloseButton", -PAIR_OFFSET, "No thanks", ScreenArtwork::ICON_CLOSE,
                    [state] { state->OnBack(); });
    PrimaryButton(popup, pieces, "WatchButton", PAIR_OFFSET, "Watch", ScreenArtwork::ICON_PLAY,
                  [state] { state->OnWatchAd(); });
    Arrange(state, pieces);
    return state;
}

State* BuildChallengeResult(Object* parent) {
    auto* state = MakeState<ChallengeResultState>(parent);
    PopupPieces pieces;
    Object* popup = Frame(state, "Challenge Over", pieces);
    host::Text* score = Headline(popup, pieces, "Score", 70.0f, 110, Palette::ACCENT);
    Object* mark = Stamp(popup, "NewRecord", ScreenArtwork::MEDAL_MASTER, "NEW BEST",
                         content::GameConstants::FX_LEVEL_COMPLETE_STEMP);
    pieces.stamp = mark;
    state->SetParts(score, mark);
    ReviewOffer(popup, state);
    SecondaryButton(popup, pieces, "HomeButton", -PAIR_OFFSET, "Home", ScreenArtwork::ICON_HOME,
                    [state] { state->OnGoToHome(); });
    PrimaryButton(popup, pieces, "RetryButton", PAIR_OFFSET, "Retry", ScreenArtwork::ICON_RETRY,
                  [state] { state->OnRetry(); });
    Arrange(state, pieces);
    return state;
}

} // namespace

std::vector<State*> ResultPopupScreens::Build(Object* parent) {
    // Awoken together once wired, as a scene build does.
    host::ConstructionScope scope;
    // A braced list is evaluated left to right, so the roots are created under the parent in this
    // order.
    std::vector<State*> states{BuildThemeRoundComplete(parent), BuildThemeStageComplete(parent),
                               BuildThemeGameOver(parent), BuildChallengeContinue(parent),
                               BuildChallengeResult(parent)};
    // This runs while the scope is still open, so the popups are inactive by the time it ends. A
    // popup added to the list is switched off here too.
    for (State* state : states) {
        state->gameObject()->SetActive(false);
    }
    return states;
}
