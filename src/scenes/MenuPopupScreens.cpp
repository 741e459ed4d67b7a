#include "scenes/MenuPopupScreens.hpp"

#include "host/ConstructionScope.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "screens/Palette.hpp"
#include "screens/PauseState.hpp"
#include "screens/ScreenArtwork.hpp"
#include "screens/ScreenButton.hpp"
#include "screens/ScreenPieces.hpp"
#include "screens/SettingsState.hpp"
#include "sound/UISoundController.hpp"

namespace {

using host::Object;
using host::Vector2;
using Pieces = ScreenPieces;
using Art = ScreenArtwork;

constexpr Vector2 WIDE_BUTTON{600.0f, 130.0f};
constexpr Vector2 HALF_BUTTON{285.0f, 130.0f};
constexpr float HALF_BUTTON_X = 157.0f;

// The popup's root, stretched over the window, its dimmer, and the panel that pops, under "Popup".
template <typename T> T* PopupRoot(Object* canvas, Vector2 panelSize, const char* title, Object*& popup) {
    Object* root = Object::Create(T::STATE_NAME, canvas);
    root->Stretch();
    auto* state = root->template AddComponent<T>();
    Pieces::Dim(root);
    popup = Pieces::Node(root, "Popup", {}, panelSize);
    popup->Pin({0.5f, 0.5f});
    Pieces::Panel(popup, "Panel", {}, panelSize);
    Pieces::Title(popup, "Title", {0.0f, panelSize.y * 0.5f - 90.0f}, {panelSize.x - 120.0f, 110.0f}, title,
                  Palette::INK);
    state->SetPopup(popup);
    return state;
}

} // namespace

PauseState* MenuPopupScreens::BuildPause(Object* canvas) {
    host::ConstructionScope scope;
    Object* popup = nullptr;
    auto* state = PopupRoot<PauseState>(canvas, {900.0f, 620.0f}, "Paused", popup);
    Pieces::PrimaryButton(popup, "ResumeButton", {0.0f, 60.0f}, WIDE_BUTTON, "Resume", Art::ICON_PLAY,
                          [state] { state->OnBack(); });
    Pieces::SecondaryButton(popup, "HomeButton", {-HALF_BUTTON_X, -120.0f}, HALF_BUTTON, "Home",
                            Art::ICON_HOME, [state] { state->OnGoToHome(); });
    Pieces::SecondaryButton(popup, "RetryButton", {HALF_BUTTON_X, -120.0f}, HALF_BUTTON, "Retry",
                            Art::ICON_RETRY, [state] { state->OnRetry(); });

    // A developer's strip under the panel, in the dark panels' colour so it never passes for the game's.
    Object* cheats =
        Pieces::Panel(popup, "CheatRoot", {0.0f, -420.0f}, {900.0f, 150.0f}, Palette::PANEL_DARK, false)
            ->gameObject();
    constexpr Vector2 CHEAT_BUTTON{270.0f, 110.0f};
    Pieces::SecondaryButton(cheats, "AddHintButton", {-290.0f, 0.0f}, CHEAT_BUTTON, "+ Hints", "",
                            [state] { state->OnAddHintItem(); });
    Pieces::SecondaryButton(cheats, "AutoCompleteButton", {0.0f, 0.0f}, CHEAT_BUTTON, "Clear", "",
                            [state] { state->OnAutoCompleteRound(); });
    Pieces::SecondaryButton(cheats, "AutoFailureButton", {290.0f, 0.0f}, CHEAT_BUTTON, "Fail", "",
                            [state] { state->OnAutoFailureRound(); });
    state->SetCheatRoot(cheats);
    state->gameObject()->SetActive(false);
    return state;
}

SettingsState* MenuPopupScreens::BuildSettings(Object* canvas) {
    host::ConstructionScope scope;
    Object* popup = nullptr;
    auto* state = PopupRoot<SettingsState>(canvas, {900.0f, 760.0f}, "Settings", popup);
    ScreenButton* signIn = Pieces::CoolButton(popup, "SignInButton", {0.0f, 130.0f}, WIDE_BUTTON, "Sign in",
                                              Art::ICON_SIGN_IN, [state] { state->SignIn(); });
    ScreenButton* signOut =
        Pieces::SecondaryButton(popup, "SignOutButton", {0.0f, 130.0f}, WIDE_BUTTON, "Sign out",
                                Art::ICON_SIGN_OUT, [state] { state->SignOut(); });
    state->SetButtons(signIn, signOut);

    auto* sound = popup->AddComponent<UISoundController>();
    ScreenButton* soundOn =
        Pieces::SecondaryButton(popup, "SoundOnButton", {0.0f, -30.0f}, WIDE_BUTTON, "Sound: on",
                                Art::ICON_SOUND_ON, [sound] { sound->SoundOff(); });
    ScreenButton* soundOff =
        Pieces::SecondaryButton(popup, "SoundOffButton", {0.0f, -30.0f}, WIDE_BUTTON, "Sound: off",
                                Art::ICON_SOUND_OFF, [sound] { sound->SoundOn(); });
    sound->SetButtons(soundOn, soundOff);

    Pieces::PrimaryButton(popup, "CloseButton", {-HALF_BUTTON_X, -210.0f}, HALF_BUTTON, "Close",
                          Art::ICON_CLOSE, [state] { state->Close(); });
    Pieces::SecondaryButton(popup, "QuitButton", {HALF_BUTTON_X, -210.0f}, HALF_BUTTON, "Quit",
                            Art::ICON_QUIT, [state] { state->Quit(); });
    state->gameObject()->SetActive(false);
    return state;
}
