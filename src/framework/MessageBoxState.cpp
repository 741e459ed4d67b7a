/*
 * Shows one reusable dialog whose texts, callbacks and button layout are set anew at each load.
 * ShowMessageBox packs the texts and callbacks into a parameter map and pushes the state by name;
 * OnLoad unpacks them, and the two buttons lead to OnOK and OnCancel. Build or SetParts has to
 * supply the parts beforehand, since OnLoad asserts that they are set.
 */
#include "framework/MessageBoxState.hpp"

#include "framework/StateManager.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenButton.hpp"
#include "ui/ScreenPieces.hpp"

#include <cassert>
#include <memory>

namespace {

// Layout in the canvas's reference units.
constexpr host::Vector2 PANEL_SIZE{960.0f, 560.0f};
// The buttons stand at x -175 and 175, so their centres are 350 apart and a width of 300 leaves a
// gap of 50 between them.
constexpr host::Vector2 BUTTON_SIZE{300.0f, 120.0f};

} // namespace

void MessageBoxState::ShowMessageBox(std::string title, std::string message, Callback onOK,
                                     Callback onCancel) {
    StateManager* manager = StateManager::instance();
    // Without a manager the request is dropped after the warning, and neither callback is called.
    if (manager == nullptr) {
        host::Debug::LogWarning("MessageBoxState: no state manager to show \"" + title + "\"");
        return;
    }
    auto args = std::make_shared<ParamMap>();
    (*args)[PARAM_TITLE] = std::move(title);
    (*args)[PARAM_MESSAGE] = std::move(message);
    (*args)[PARAM_CALLBACK_OK] = std::move(onOK);
    (*args)[PARAM_CALLBACK_CANCEL] = std::move(onCancel);
    manager->PushState(STATE_NAME, std::move(args));
}

void MessageBoxState::ShowWorkingOnMessage() {
    // Two null callbacks give a box with the OK button alone.
    ShowMessageBox("Notice", "Sorry. We will work hard and add features soon.", nullptr, nullptr);
}

MessageBoxState* MessageBoxState::Build(host::Object* parent) {
    // Awoken together once wired, as a scene build does.
    host::ConstructionScope scope;
    host::Object* root = host::Object::Create(STATE_NAME, parent);
    root->Stretch();
    auto* state = root->AddComponent<MessageBoxState>();
    ScreenPieces::Dim(root);

    host::Object* popup = ScreenPieces::Node(root, POPUP_NAME, {}, PANEL_SIZE);
    popup->Pin({0.5f, 0.5f});
    ScreenPieces::Panel(popup, "Panel", {}, PANEL_SIZE);
    host::Text* title =
        ScreenPieces::Title(popup, TITLE_NAME, {0.0f, 185.0f}, {860.0f, 100.0f}, "", Palette::INK);
    host::Text* message =
        ScreenPieces::Label(popup, MESSAGE_NAME, {0.0f, 30.0f}, {860.0f, 190.0f}, "", 40, Palette::INK_SOFT);
    // With both buttons the OK one stands on the left; alone it is centred (see `OnLoad`).
    ScreenButton* ok = ScreenPieces::PrimaryButton(popup, OK_BUTTON_NAME, {-175.0f, -170.0f}, BUTTON_SIZE,
                                                   "OK", "", [state] { state->OnOK(); });
    ScreenButton* cancel =
        ScreenPieces::SecondaryButton(popup, CANCEL_BUTTON_NAME, {175.0f, -170.0f}, BUTTON_SIZE, "Cancel", "",
                                      [state] { state->OnCancel(); });

    state->SetPopup(popup);
    state->SetParts(title, message, ok->gameObject(), cancel->gameObject());
    root->SetActive(false);
    return state;
}

void MessageBoxState::SetParts(host::Text* title, host::Text* message, host::Object* okButton,
                               host::Object* cancelButton) {
    assert(title && message && okButton && cancelButton && "the message box needs its texts and buttons");
    _title = title;
    _message = message;
    _okButton = okButton;
    _cancelButton = cancelButton;
    // Kept because OnLoad moves the button: after a box with OK alone its x is 0, and the left
    // position could no longer be read from it.
    _okButtonPosition = okButton->localPosition();
}

host::Routine MessageBoxState::OnLoad(Params args) {
    co_await PopupState::OnLoad(std::move(args));
    assert(_title && _message && _okButton && _cancelButton && "the message box needs its parts");
    _title->SetText(GetParam<std::string>(PARAM_TITLE, ""));
    _message->SetText(GetParam<std::string>(PARAM_MESSAGE, ""));
    _onOK = GetParam<Callback>(PARAM_CALLBACK_OK, nullptr);
    _onCancel = GetParam<Callback>(PARAM_CALLBACK_CANCEL, nullptr);
    // An empty cancel callback hides Cancel and moves OK from x -175 to 0, with y still at -170.
    // The next box that has both puts OK back at -175.
    _cancelButton->SetActive(static_cast<bool>(_onCancel));
    _okButton->SetLocalPosition(_onCancel ? _okButtonPosition
                                          : host::Vector3{0.0f, _okButtonPosition.y, _okButtonPosition.z});
}

void MessageBoxState::OnOK() {
    // A copy: the callback may start a screen change that loads the box again.
    if (const Callback onOK = _onOK) {
        onOK();
    }
    // Reached with or without a callback, and only after the callback has returned.
    OnBack();
}

void MessageBoxState::OnCancel() {
    // Copied for the same reason as in OnOK.
    if (const Callback onCancel = _onCancel) {
        onCancel();
    }
    OnBack();
}
