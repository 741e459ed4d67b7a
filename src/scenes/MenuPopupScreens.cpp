#include "scenes/MenuPopupScreens.hpp"

#include "host/Application.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/OrientationSwitch.hpp"
#include "host/Text.hpp"
#include "screens/ComfortSettingsControls.hpp"
#include "screens/PauseState.hpp"
#include "screens/SettingsState.hpp"
#include "sound/UISoundController.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenArtwork.hpp"
#include "ui/ScreenButton.hpp"
#include "ui/ScreenPieces.hpp"

#include <vector>

namespace {

using host::Object;
using host::Vector2;
using Pieces = ScreenPieces;
using Art = ScreenArtwork;

constexpr Vector2 WIDE_BUTTON{600.0f, 130.0f};
constexpr Vector2 HALF_BUTTON{285.0f, 130.0f};
constexpr float HALF_BUTTON_X = 157.0f;
// The settings popup's rows, a little lower than the other popups' buttons so that four fit a column.
constexpr Vector2 SETTING_BUTTON{600.0f, ScreenPieces::MIN_TOUCH_SIDE};

// Upright, a popup is no wider than the narrowest phone leaves room for.
constexpr float TITLE_BELOW_TOP = 90.0f;

// The popup's panel and title, which an upright screen sizes otherwise.
struct PopupFrame {
    Object* popup = nullptr;
    host::Image* panel = nullptr;
    Object* title = nullptr;

    // The panel at `size` about the popup's centre, the title along its top.
    void Fit(Vector2 size) const {
        Pieces::ResizePanel(panel, {}, size);
        title->SetSize({size.x - 120.0f, title->size().y});
        title->SetLocalPosition({0.0f, size.y * 0.5f - TITLE_BELOW_TOP});
    }
};

// The popup's root, stretched over the window, its dimmer, and the panel that pops, under "Popup".
template <typename T> T* PopupRoot(Object* canvas, Vector2 panelSize, const char* title, PopupFrame& frame) {
    Object* root = Object::Create(T::STATE_NAME, canvas);
    root->Stretch();
    auto* state = root->template AddComponent<T>();
    Pieces::Dim(root);
    frame.popup = Pieces::Node(root, "Popup", {}, panelSize);
    frame.popup->Pin({0.5f, 0.5f});
    frame.panel = Pieces::Panel(frame.popup, "Panel", {}, panelSize);
    frame.title = Pieces::Title(frame.popup, "Title", {0.0f, panelSize.y * 0.5f - TITLE_BELOW_TOP},
                                {panelSize.x - 120.0f, 110.0f}, title, Palette::INK)
                      ->gameObject();
    state->SetPopup(frame.popup);
    return state;
}

} // namespace

PauseState* MenuPopupScreens::BuildPause(Object* canvas) {
    host::ConstructionScope scope;
    PopupFrame frame;
    constexpr Vector2 PANEL{900.0f, 560.0f};
    constexpr Vector2 CHEAT_STRIP{900.0f, 140.0f};
    constexpr float CHEAT_STRIP_Y = -PANEL.y * 0.5f - 5.0f - CHEAT_STRIP.y * 0.5f;
    auto* state = PopupRoot<PauseState>(canvas, PANEL, "Paused", frame);
    Object* popup = frame.popup;
    // A development build hangs its developer's strip below the panel: the pair is centred, so that it
    // fits the smallest window.
    if (host::Application::isDevelopmentBuild()) {
        popup->Pin({0.5f, 0.5f}, {0.0f, (CHEAT_STRIP.y + 5.0f) * 0.5f});
    }
    Pieces::PrimaryButton(popup, "ResumeButton", {0.0f, 40.0f}, WIDE_BUTTON, "Resume", Art::ICON_PLAY,
                          [state] { state->OnBack(); });
    Pieces::SecondaryButton(popup, "HomeButton", {-HALF_BUTTON_X, -130.0f}, HALF_BUTTON, "Home",
                            Art::ICON_HOME, [state] { state->OnGoToHome(); });
    Pieces::SecondaryButton(popup, "RetryButton", {HALF_BUTTON_X, -130.0f}, HALF_BUTTON, "Retry",
                            Art::ICON_RETRY, [state] { state->OnRetry(); });

    // A developer's strip under the panel, in the dark panels' colour so it never passes for the game's.
    Object* cheats =
        Pieces::Panel(popup, "CheatRoot", {0.0f, CHEAT_STRIP_Y}, CHEAT_STRIP, Palette::PANEL_DARK, false)
            ->gameObject();
    // Narrow enough for the upright panel's width.
    constexpr Vector2 CHEAT_BUTTON{230.0f, ScreenPieces::MIN_TOUCH_SIDE};
    constexpr float CHEAT_STEP = CHEAT_BUTTON.x + 14.0f;
    Pieces::SecondaryButton(cheats, "AddHintButton", {-CHEAT_STEP, 0.0f}, CHEAT_BUTTON, "+ Hints", "",
                            [state] { state->OnAddHintItem(); });
    Pieces::SecondaryButton(cheats, "AutoCompleteButton", {0.0f, 0.0f}, CHEAT_BUTTON, "Clear", "",
                            [state] { state->OnAutoCompleteRound(); });
    Pieces::SecondaryButton(cheats, "AutoFailureButton", {CHEAT_STEP, 0.0f}, CHEAT_BUTTON, "Fail", "",
                            [state] { state->OnAutoFailureRound(); });
    state->SetCheatRoot(cheats);
    // The buttons are narrower than the upright panel; only the panel and the strip narrow.
    auto* cheatStrip = cheats->GetComponent<host::Image>();
    state->gameObject()->AddComponent<host::OrientationSwitch>()->SetArrange([=](bool upright, Vector2) {
        const float width = upright ? ScreenPieces::UPRIGHT_POPUP_WIDTH : PANEL.x;
        frame.Fit({width, PANEL.y});
        Pieces::ResizePanel(cheatStrip, {0.0f, CHEAT_STRIP_Y}, {width, CHEAT_STRIP.y});
    });
    state->gameObject()->SetActive(false);
    return state;
}

namespace {

// A volume stepper at `position`: its icon and name, a minus button, the percentage and a plus button.
ComfortSettingsControls::Stepper VolumeStepper(Object* parent, const char* name, Vector2 position,
                                               const char* icon, const char* title,
                                               std::function<void(int)> step) {
    Object* row = Pieces::Node(parent, name, position, SETTING_BUTTON);
    Pieces::Icon(row, "Icon", {-268.0f, 0.0f}, 64.0f, icon, Palette::INK);
    host::Text* label = Pieces::Label(row, "Label", {-144.0f, 0.0f}, {160.0f, 70.0f}, title, 40, Palette::INK,
                                      Pieces::Face::DISPLAY);
    label->SetAlignment(host::Text::Alignment::MiddleLeft);
    constexpr float STEP_BUTTON = ScreenPieces::MIN_TOUCH_SIDE;
    ComfortSettingsControls::Stepper stepper;
    stepper.minus = Pieces::IconButton(row, "MinusButton", {-5.0f, 0.0f}, STEP_BUTTON, Art::ICON_MINUS,
                                       [step] { step(-1); });
    stepper.value = Pieces::Label(row, "Value", {115.0f, 0.0f}, {100.0f, 70.0f}, "", 44, Palette::ACCENT,
                                  Pieces::Face::DISPLAY);
    stepper.plus = Pieces::IconButton(row, "PlusButton", {235.0f, 0.0f}, STEP_BUTTON, Art::ICON_PLUS,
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
    PopupFrame frame;
    // Two columns: the account, sound and leaving on the left, the comfort settings on the right.
    constexpr Vector2 PANEL{1460.0f, 760.0f};
    auto* state = PopupRoot<SettingsState>(canvas, PANEL, "Settings", frame);
    Object* popup = frame.popup;
    constexpr float LEFT = -360.0f;
    constexpr float RIGHT = 360.0f;
    constexpr float ROWS[] = {150.0f, 15.0f, -120.0f, -255.0f};
    ScreenButton* signIn = Pieces::CoolButton(popup, "SignInButton", {LEFT, ROWS[0]}, SETTING_BUTTON,
                                              "Sign in", Art::ICON_SIGN_IN, [state] { state->SignIn(); });
    ScreenButton* signOut =
        Pieces::SecondaryButton(popup, "SignOutButton", {LEFT, ROWS[0]}, SETTING_BUTTON, "Sign out",
                                Art::ICON_SIGN_OUT, [state] { state->SignOut(); });
    state->SetButtons(signIn, signOut);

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

    // Upright, one column: the account and sound, the comfort settings, then quitting and closing.
    struct Row {
        std::vector<Object*> objects;
        Vector2 landscape;
    };
    const std::vector<Row> rows{
        {{signIn->gameObject(), signOut->gameObject()}, {LEFT, ROWS[0]}},
        {{soundOn->gameObject(), soundOff->gameObject()}, {LEFT, ROWS[1]}},
        {{popup->Find("MusicVolume")}, {RIGHT, ROWS[0]}},
        {{popup->Find("EffectsVolume")}, {RIGHT, ROWS[1]}},
        {{parts.reducedMotion.on, parts.reducedMotion.off}, {RIGHT, ROWS[2]}},
        {{parts.leftHanded.on, parts.leftHanded.off}, {RIGHT, ROWS[3]}},
        {{popup->Find("QuitButton")}, {LEFT, ROWS[2]}},
        {{popup->Find("CloseButton")}, {LEFT, ROWS[3]}},
    };
    constexpr float UPRIGHT_ROW_STEP = ROWS[0] - ROWS[1];
    constexpr float UPRIGHT_FIRST_ROW_BELOW_TOP = 240.0f;
    constexpr float UPRIGHT_BOTTOM_ROOM = 110.0f;
    const float uprightHeight = UPRIGHT_FIRST_ROW_BELOW_TOP + UPRIGHT_BOTTOM_ROOM +
                                UPRIGHT_ROW_STEP * static_cast<float>(rows.size() - 1);
    state->gameObject()->AddComponent<host::OrientationSwitch>()->SetArrange([=](bool upright, Vector2) {
        frame.Fit(upright ? Vector2{ScreenPieces::UPRIGHT_POPUP_WIDTH, uprightHeight} : PANEL);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Vector2 place{0.0f, uprightHeight * 0.5f - UPRIGHT_FIRST_ROW_BELOW_TOP -
                                          UPRIGHT_ROW_STEP * static_cast<float>(i)};
            for (Object* object : rows[i].objects) {
                object->SetLocalPosition(upright ? place : rows[i].landscape);
            }
        }
    });
    state->gameObject()->SetActive(false);
    return state;
}
