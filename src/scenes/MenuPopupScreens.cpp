/*
 * Builds the pause and settings popups as object trees whose buttons call straight into components
 * of the popup. Both builders start from one template, which creates the root under the state's
 * name, adds the state to it and lays a dimmer and a titled panel; the other pieces then hang
 * under the panel's holder. Clicks run lambdas that capture raw component pointers, so those
 * components must live as long as the buttons can be pressed. Parts are handed to their components
 * before the root is switched off and its state returned.
 */
#include "scenes/MenuPopupScreens.hpp"

#include "host/ConstructionScope.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "screens/ComfortSettingsControls.hpp"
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
// Two half buttons span the width of a wide one: centred at -157 and 157 and 285 wide, they leave
// a gap of 29 between them and reach 299.5 from the centre, against 300 for the wide button.
constexpr float HALF_BUTTON_X = 157.0f;
// The settings popup's rows, a little lower than the other popups' buttons so that four fit a column.
constexpr Vector2 SETTING_BUTTON{600.0f, 110.0f};

// The popup's root, stretched over the window, its dimmer, and the panel that pops, under "Popup".
template <typename T> T* PopupRoot(Object* canvas, Vector2 panelSize, const char* title, Object*& popup) {
    // `T` must offer STATE_NAME and SetPopup. The state is the return value, so the holder for the
    // popup's pieces goes back through the `popup` reference.
    Object* root = Object::Create(T::STATE_NAME, canvas);
    root->Stretch();
    auto* state = root->template AddComponent<T>();
    Pieces::Dim(root);
    popup = Pieces::Node(root, "Popup", {}, panelSize);
    popup->Pin({0.5f, 0.5f});
    Pieces::Panel(popup, "Panel", {}, panelSize);
    // The title is centred 90 below the panel's top edge and leaves 60 free on either side: on the
    // 900 by 620 pause panel that is y 220 and a width of 780.
    Pieces::Title(popup, "Title", {0.0f, panelSize.y * 0.5f - 90.0f}, {panelSize.x - 120.0f, 110.0f}, title,
                  Palette::INK);
    state->SetPopup(popup);
    return state;
}

} // namespace

PauseState* MenuPopupScreens::BuildPause(Object* canvas) {
    // Declared first, the scope ends last, after the wiring and the SetActive call below. Work
    // moved out of it could find components already awake with parts unset.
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
    // Buttons 270 wide placed 290 apart leave gaps of 20, and the outer ones end 425 from the
    // centre, inside the strip's half width of 450.
    constexpr Vector2 CHEAT_BUTTON{270.0f, 110.0f};
    Pieces::SecondaryButton(cheats, "AddHintButton", {-290.0f, 0.0f}, CHEAT_BUTTON, "+ Hints", "",
                            [state] { state->OnAddHintItem(); });
    Pieces::SecondaryButton(cheats, "AutoCompleteButton", {0.0f, 0.0f}, CHEAT_BUTTON, "Clear", "",
                            [state] { state->OnAutoCompleteRound(); });
    Pieces::SecondaryButton(cheats, "AutoFailureButton", {290.0f, 0.0f}, CHEAT_BUTTON, "Fail", "",
                            [state] { state->OnAutoFailureRound(); });
    // The strip is built unconditionally; handing it to the state is what lets the state show or
    // hide it.
    state->SetCheatRoot(cheats);
    state->gameObject()->SetActive(false);
    return state;
}

namespace {

// A volume stepper at `position`: its icon and name, a minus button, the percentage and a plus button.
ComfortSettingsControls::Stepper VolumeStepper(Object* parent, const char* name, Vector2 position,
                                               const char* icon, const char* title,
                                               std::function<void(int)> step) {
    // The pieces run left to right inside the row's 600 units: icon -300 to -236, label -224 to
    // -64, minus -50 to 50, value 60 to 170, plus 180 to 280. Widening one means moving its
    // neighbours.
    Object* row = Pieces::Node(parent, name, position, SETTING_BUTTON);
    Pieces::Icon(row, "Icon", {-268.0f, 0.0f}, 64.0f, icon, Palette::INK);
    host::Text* label = Pieces::Label(row, "Label", {-144.0f, 0.0f}, {160.0f, 70.0f}, title, 40, Palette::INK,
                                      Pieces::Face::DISPLAY);
    label->SetAlignment(host::Text::Alignment::MiddleLeft);
    constexpr float STEP_BUTTON = 100.0f;
    ComfortSettingsControls::Stepper stepper;
    // Both buttons keep their own copy of `step`, so the callback outlives this call. It gets a
    // direction, -1 or 1; how much volume one step is worth is left to the receiver.
    stepper.minus = Pieces::IconButton(row, "MinusButton", {0.0f, 0.0f}, STEP_BUTTON, Art::ICON_MINUS,
                                       [step] { step(-1); });
    stepper.value = Pieces::Label(row, "Value", {115.0f, 0.0f}, {110.0f, 70.0f}, "", 44, Palette::ACCENT,
                                  Pieces::Face::DISPLAY);
    stepper.plus = Pieces::IconButton(row, "PlusButton", {230.0f, 0.0f}, STEP_BUTTON, Art::ICON_PLUS,
                                      [step] { step(1); });
    return stepper;
}

// A setting shown by one of two buttons at the same place: "Name: on" in the cool accent, "Name: off"
// light; each one's click sets what the other shows.
ComfortSettingsControls::Toggle SettingToggle(Object* parent, const std::string& name, Vector2 position,
                                              const std::string& title, const char* icon,
                                              std::function<void(bool)> set) {
    // The label names the present setting, so pressing "Left-handed: on" calls set(false). The
    // buttons cover the same spot and go back as game objects, so that the owner can switch one
    // off while the other shows.
    ComfortSettingsControls::Toggle toggle;
    toggle.on =
        Pieces::CoolButton(parent, name + "OnButton", position, SETTING_BUTTON, title + ": on", icon, [set] {
            set(false);
        })->gameObject();
    toggle.off = Pieces::SecondaryButton(parent, name + "OffButton", position, SETTING_BUTTON,
                                         title + ": off", icon, [set] { set(true); })
                     ->gameObject();
    return toggle;
}

} // namespace

SettingsState* MenuPopupScreens::BuildSettings(Object* canvas) {
    host::ConstructionScope scope;
    Object* popup = nullptr;
    // Two columns: the account, sound and leaving on the left, the comfort settings on the right.
    auto* state = PopupRoot<SettingsState>(canvas, {1460.0f, 760.0f}, "Settings", popup);
    // Columns of 600 wide buttons centred at -360 and 360 leave 120 between them and 70 to either
    // edge of the 1460 wide panel.
    constexpr float LEFT = -360.0f;
    constexpr float RIGHT = 360.0f;
    // Rows are 135 apart, so buttons 110 high have gaps of 25. The lowest ends at -310, 70 above
    // the panel's bottom edge at -380; a fifth row would not fit.
    constexpr float ROWS[] = {150.0f, 15.0f, -120.0f, -255.0f};
    ScreenButton* signIn = Pieces::CoolButton(popup, "SignInButton", {LEFT, ROWS[0]}, SETTING_BUTTON,
                                              "Sign in", Art::ICON_SIGN_IN, [state] { state->SignIn(); });
    ScreenButton* signOut =
        Pieces::SecondaryButton(popup, "SignOutButton", {LEFT, ROWS[0]}, SETTING_BUTTON, "Sign out",
                                Art::ICON_SIGN_OUT, [state] { state->SignOut(); });
    // Both buttons sit in the first row of the left column, so the state needs the pair to choose
    // which one is seen.
    state->SetButtons(signIn, signOut);

    // The sound switch has a controller of its own, on the popup rather than the root. As with the
    // toggles, the button reading "Sound: on" turns the sound off.
    auto* sound = popup->AddComponent<UISoundController>();
    ScreenButton* soundOn =
        Pieces::SecondaryButton(popup, "SoundOnButton", {LEFT, ROWS[1]}, SETTING_BUTTON, "Sound: on",
                                Art::ICON_SOUND_ON, [sound] { sound->SoundOff(); });
    ScreenButton* soundOff =
        Pieces::SecondaryButton(popup, "SoundOffButton", {LEFT, ROWS[1]}, SETTING_BUTTON, "Sound: off",
                                Art::ICON_SOUND_OFF, [sound] { sound->SoundOn(); });
    sound->SetButtons(soundOn, soundOff);

    Pieces::SecondaryButton(popup, "QuitButton", {LEFT, ROWS[2]}, SETTING_BUTTON, "Quit", Art::ICON_QUIT,
                            [state] { state->Quit(); });
    Pieces::PrimaryButton(popup, "CloseButton", {LEFT, ROWS[3]}, SETTING_BUTTON, "Close", Art::ICON_CLOSE,
                          [state] { state->Close(); });

    // The component is added before its rows because their callbacks capture its pointer. It
    // learns of the rows last, through SetParts, once `parts` is complete.
    auto* comfort = popup->AddComponent<ComfortSettingsControls>();
    ComfortSettingsControls::Parts parts;
    parts.music = VolumeStepper(popup, "MusicVolume", {RIGHT, ROWS[0]}, Art::ICON_MUSIC, "Music",
                                [comfort](int steps) { comfort->StepMusicVolume(steps); });
    parts.effects = VolumeStepper(popup, "EffectsVolume", {RIGHT, ROWS[1]}, Art::ICON_SOUND_ON, "Effects",
                                  [comfort](int steps) { comfort->StepEffectsVolume(steps); });
    parts.reducedMotion =
        SettingToggle(popup, "ReducedMotion", {RIGHT, ROWS[2]}, "Reduced motion", Art::ICON_MOTION,
                      [comfort](bool on) { comfort->SetReducedMotion(on); });
    parts.leftHanded = SettingToggle(popup, "LeftHanded", {RIGHT, ROWS[3]}, "Left-handed",
                                     Art::ICON_LEFT_HAND, [comfort](bool on) { comfort->SetLeftHanded(on); });
    comfort->SetParts(parts);
    state->gameObject()->SetActive(false);
    return state;
}
