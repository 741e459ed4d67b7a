#include "scenes/ResultPopupScreens.hpp"

#include "content/GameConstants.hpp"
#include "host/Canvas.hpp"
#include "host/CanvasGroup.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "screens/ChallengeContinueState.hpp"
#include "screens/ChallengeResultState.hpp"
#include "screens/DifferenceReviewOffer.hpp"
#include "screens/Palette.hpp"
#include "screens/RewardStamp.hpp"
#include "screens/ScreenArtwork.hpp"
#include "screens/ScreenButton.hpp"
#include "screens/ScreenPieces.hpp"
#include "screens/ThemeGameOverState.hpp"
#include "screens/ThemeRoundCompletedState.hpp"
#include "screens/ThemeStageCompletedState.hpp"

#include <functional>
#include <string>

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
constexpr Vector2 REVIEW_SIZE{540.0f, 110.0f};
constexpr float REVIEW_Y = -70.0f;

// The popup's root with its dimmer and the panel that pops, wired to `state`; returns the panel's
// holder, under which the popup's pieces go.
template <typename T> Object* Frame(T* state, const std::string& title) {
    Object* root = state->gameObject();
    root->SetSize(host::Canvas::DEFAULT_REFERENCE_RESOLUTION);
    Pieces::Dim(root);
    Object* popup = Pieces::Node(root, "Popup", {0.0f, 0.0f}, PANEL_SIZE);
    Pieces::Panel(popup, "Panel", {0.0f, 0.0f}, PANEL_SIZE);
    Pieces::Title(popup, "Title", {0.0f, TITLE_Y}, TITLE_SIZE, title, Palette::INK);
    state->SetPopup(popup);
    return popup;
}

template <typename T> T* MakeState(Object* parent) {
    Object* root = Object::Create(T::STATE_NAME, parent);
    return root->AddComponent<T>();
}

// A big number or name in the display face.
host::Text* Headline(Object* popup, const std::string& name, float y, int fontSize, host::Color color) {
    return Pieces::Label(popup, name, {0.0f, y}, {980.0f, fontSize * 1.4f}, "", fontSize, color,
                         Pieces::Face::DISPLAY);
}

host::Text* Sentence(Object* popup, const std::string& name, float y, const std::string& text) {
    return Pieces::Label(popup, name, {0.0f, y}, {980.0f, 70.0f}, text, 40, Palette::INK_SOFT);
}

void SecondaryButton(Object* popup, const std::string& name, float x, const std::string& label,
                     const std::string& icon, std::function<void()> onClick) {
    Pieces::SecondaryButton(popup, name, {x, BUTTON_Y}, BUTTON_SIZE, label, icon, std::move(onClick));
}

void PrimaryButton(Object* popup, const std::string& name, float x, const std::string& label,
                   const std::string& icon, std::function<void()> onClick) {
    Pieces::PrimaryButton(popup, name, {x, BUTTON_Y}, BUTTON_SIZE, label, icon, std::move(onClick));
}

// A medal or stamp with its caption, coming down onto the panel when it is shown.
Object* Stamp(Object* popup, const std::string& name, const std::string& art, const std::string& caption,
              const std::string& sound) {
    Object* stamp = Pieces::Node(popup, name, STAMP_POSITION, STAMP_SIDE);
    stamp->SetLocalRotation(STAMP_ROTATION);
    stamp->AddComponent<host::CanvasGroup>();
    Pieces::Icon(stamp, "Art", {0.0f, 20.0f}, STAMP_SIDE.x * 0.8f, art, host::Color::white);
    Pieces::Label(stamp, "Caption", {0.0f, -STAMP_SIDE.y * 0.45f}, {STAMP_SIDE.x + 20.0f, 50.0f}, caption, 36,
                  Palette::ACCENT_COOL, Pieces::Face::DISPLAY);
    auto* reward = stamp->AddComponent<RewardStamp>();
    reward->SetSound(sound);
    return stamp;
}

// The two ways out of a theme popup, in the first two of three places.
template <typename T> void ThemeLeaveButtons(Object* popup, T* state) {
    SecondaryButton(popup, "HomeButton", -BUTTON_STEP, "Home", ScreenArtwork::ICON_HOME,
                    [state] { state->OnGoToHome(); });
    SecondaryButton(popup, "ThemeListButton", 0.0f, "Themes", ScreenArtwork::ICON_THEME,
                    [state] { state->OnGoToThemeList(); });
}

// The offer to look at the failed round, above the buttons; it shows only after a time over.
void ReviewOffer(Object* popup, State* state) {
    auto* offer = state->gameObject()->AddComponent<DifferenceReviewOffer>();
    ScreenButton* button =
        Pieces::CoolButton(popup, "ShowDifferencesButton", {0.0f, REVIEW_Y}, REVIEW_SIZE, "Show differences",
                           ScreenArtwork::ICON_FOUND, [offer] { offer->OnShowDifferences(); });
    offer->SetButton(button->gameObject());
}

State* BuildThemeRoundComplete(Object* parent) {
    auto* state = MakeState<ThemeRoundCompletedState>(parent);
    Object* popup = Frame(state, "Picture Cleared!");
    Sentence(popup, "ProgressCaption", 115.0f, "Pictures done in this theme");
    state->SetProgressText(Headline(popup, "Progress", 10.0f, 110, Palette::ACCENT));
    ThemeLeaveButtons(popup, state);
    PrimaryButton(popup, "NextButton", BUTTON_STEP, "Next", ScreenArtwork::ICON_PLAY,
                  [state] { state->OnNext(); });
    return state;
}

State* BuildThemeStageComplete(Object* parent) {
    auto* state = MakeState<ThemeStageCompletedState>(parent);
    Object* popup = Frame(state, "Stage Clear!");
    state->SetThemeNameText(Headline(popup, "ThemeName", 120.0f, 80, Palette::ACCENT));
    Sentence(popup, "Message", 40.0f, "Every picture of the level found");
    // The level clear already sounded with its splash; the stamp lands silently.
    Stamp(popup, "ClearStamp", ScreenArtwork::MEDAL_COMPLETE, "CLEAR", "");
    ThemeLeaveButtons(popup, state);
    PrimaryButton(popup, "ShareButton", BUTTON_STEP, "Share", ScreenArtwork::ICON_SHARE,
                  [state] { state->OnShare(); });
    // Above the row, where the game-over popup offers its review: the level the clear opened.
    state->SetPlayMasterButton(Pieces::CoolButton(popup, "PlayMasterButton", {0.0f, REVIEW_Y + 5.0f},
                                                  REVIEW_SIZE, "Play Master", ScreenArtwork::ICON_PLAY,
                                                  [state] { state->OnPlayMaster(); })
                                   ->gameObject());
    return state;
}

State* BuildThemeGameOver(Object* parent) {
    auto* state = MakeState<ThemeGameOverState>(parent);
    Object* popup = Frame(state, "Time's Up");
    Sentence(popup, "Message", 125.0f, "The pictures you have cleared stay cleared.");
    Sentence(popup, "RetryMessage", 55.0f, "Try again from this picture?");
    ReviewOffer(popup, state);
    ThemeLeaveButtons(popup, state);
    PrimaryButton(popup, "RetryButton", BUTTON_STEP, "Retry", ScreenArtwork::ICON_RETRY,
                  [state] { state->OnRetry(); });
    return state;
}

State* BuildChallengeContinue(Object* parent) {
    auto* state = MakeState<ChallengeContinueState>(parent);
    Object* popup = Frame(state, "Time's Up");
    host::Text* score = Headline(popup, "Score", 115.0f, 80, Palette::ACCENT);
    host::Text* best = Headline(popup, "BestScore", 35.0f, 48, Palette::INK_SOFT);
    state->SetTexts(best, score);
    Sentence(popup, "Message", -60.0f, "Watch a short video for 30 more seconds");
    SecondaryButton(popup, "CloseButton", -PAIR_OFFSET, "No thanks", ScreenArtwork::ICON_CLOSE,
                    [state] { state->OnBack(); });
    PrimaryButton(popup, "WatchButton", PAIR_OFFSET, "Watch", ScreenArtwork::ICON_PLAY,
                  [state] { state->OnWatchAd(); });
    return state;
}

State* BuildChallengeResult(Object* parent) {
    auto* state = MakeState<ChallengeResultState>(parent);
    Object* popup = Frame(state, "Challenge Over");
    host::Text* score = Headline(popup, "Score", 70.0f, 110, Palette::ACCENT);
    Object* mark = Stamp(popup, "NewRecord", ScreenArtwork::MEDAL_MASTER, "NEW BEST",
                         content::GameConstants::FX_LEVEL_COMPLETE_STEMP);
    state->SetParts(score, mark);
    ReviewOffer(popup, state);
    SecondaryButton(popup, "HomeButton", -PAIR_OFFSET, "Home", ScreenArtwork::ICON_HOME,
                    [state] { state->OnGoToHome(); });
    PrimaryButton(popup, "RetryButton", PAIR_OFFSET, "Retry", ScreenArtwork::ICON_RETRY,
                  [state] { state->OnRetry(); });
    return state;
}

} // namespace

std::vector<State*> ResultPopupScreens::Build(Object* parent) {
    // Awoken together once wired, as a scene build does.
    host::ConstructionScope scope;
    std::vector<State*> states{BuildThemeRoundComplete(parent), BuildThemeStageComplete(parent),
                               BuildThemeGameOver(parent), BuildChallengeContinue(parent),
                               BuildChallengeResult(parent)};
    for (State* state : states) {
        state->gameObject()->SetActive(false);
    }
    return states;
}
