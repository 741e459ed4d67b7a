#include "framework/MessageBoxState.hpp"

#include "framework/StateManager.hpp"
#include "host/Button.hpp"
#include "host/Canvas.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Debug.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "sound/UISoundEvent.hpp"

#include <cassert>
#include <memory>

namespace {

// Layout in the canvas's reference units.
constexpr host::Vector2 PANEL_SIZE{900.0f, 520.0f};
constexpr host::Vector2 BUTTON_SIZE{300.0f, 110.0f};
constexpr host::Color DIM_COLOR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr host::Color PANEL_COLOR{0.98f, 0.96f, 0.9f, 1.0f};
constexpr host::Color TITLE_COLOR{0.25f, 0.2f, 0.15f, 1.0f};
constexpr host::Color MESSAGE_COLOR{0.3f, 0.3f, 0.3f, 1.0f};
constexpr host::Color OK_COLOR{0.3f, 0.65f, 0.35f, 1.0f};
constexpr host::Color CANCEL_COLOR{0.75f, 0.35f, 0.3f, 1.0f};

host::Text* AddText(host::Object* parent, const char* name, host::Vector3 position, host::Vector2 size,
                    int fontSize, host::Color color) {
    host::Object* object = host::Object::Create(name, parent);
    object->SetLocalPosition(position);
    object->SetSize(size);
    auto* text = object->AddComponent<host::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    // Texts never take taps: the panel under them does.
    text->SetRaycastTarget(false);
    return text;
}

host::Object* AddButton(host::Object* parent, const char* name, const char* label, host::Vector3 position,
                        host::Color color, std::function<void()> onClick) {
    host::Object* object = host::Object::Create(name, parent);
    object->SetLocalPosition(position);
    object->SetSize(BUTTON_SIZE);
    object->AddComponent<host::Image>()->SetColor(color);
    auto* button = object->AddComponent<host::Button>();
    button->AddListener(std::move(onClick));
    object->AddComponent<UISoundEvent>()->SetClipName(MessageBoxState::FX_BUTTON_CLICK);
    AddText(object, "Label", {}, BUTTON_SIZE, 44, host::Color::white);
    object->GetChild(0)->GetComponent<host::Text>()->SetText(label);
    return object;
}

} // namespace

void MessageBoxState::ShowMessageBox(std::string title, std::string message, Callback onOK,
                                     Callback onCancel) {
    StateManager* manager = StateManager::instance();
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
    ShowMessageBox("Notice", "Sorry. We will work hard and add features soon.", nullptr, nullptr);
}

MessageBoxState* MessageBoxState::Build(host::Object* parent) {
    // Awoken together once wired, as a scene build does.
    host::ConstructionScope scope;
    host::Object* root = host::Object::Create(STATE_NAME, parent);
    root->Stretch();
    auto* state = root->AddComponent<MessageBoxState>();

    // The dim covers the whole window; the panel stays centred in the safe area.
    host::Object* dim = host::Object::Create("Dim", root);
    dim->Stretch();
    dim->AddComponent<host::Image>()->SetColor(DIM_COLOR);
    host::Object* panel = host::Object::Create(POPUP_NAME, root);
    panel->SetSize(PANEL_SIZE);
    panel->SetInsideSafeArea(true);
    panel->Pin({0.5f, 0.5f});
    panel->AddComponent<host::Image>()->SetColor(PANEL_COLOR);

    host::Text* title = AddText(panel, TITLE_NAME, {0.0f, 190.0f, 0.0f}, {820.0f, 90.0f}, 56, TITLE_COLOR);
    title->SetFont(host::FontFace::DISPLAY);
    title->SetBestFit(32);
    host::Text* message =
        AddText(panel, MESSAGE_NAME, {0.0f, 30.0f, 0.0f}, {820.0f, 200.0f}, 40, MESSAGE_COLOR);
    message->SetBestFit(24);
    // With both buttons the OK one stands on the left; alone it is centred (see `OnLoad`).
    host::Object* ok = AddButton(panel, OK_BUTTON_NAME, "OK", {-190.0f, -170.0f, 0.0f}, OK_COLOR,
                                 [state] { state->OnOK(); });
    host::Object* cancel = AddButton(panel, CANCEL_BUTTON_NAME, "Cancel", {190.0f, -170.0f, 0.0f},
                                     CANCEL_COLOR, [state] { state->OnCancel(); });

    state->SetPopup(panel);
    state->SetParts(title, message, ok, cancel);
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
    _okButtonPosition = okButton->localPosition();
}

host::Routine MessageBoxState::OnLoad(Params args) {
    co_await PopupState::OnLoad(std::move(args));
    assert(_title && _message && _okButton && _cancelButton && "the message box needs its parts");
    _title->SetText(GetParam<std::string>(PARAM_TITLE, ""));
    _message->SetText(GetParam<std::string>(PARAM_MESSAGE, ""));
    _onOK = GetParam<Callback>(PARAM_CALLBACK_OK, nullptr);
    _onCancel = GetParam<Callback>(PARAM_CALLBACK_CANCEL, nullptr);
    _cancelButton->SetActive(static_cast<bool>(_onCancel));
    _okButton->SetLocalPosition(_onCancel ? _okButtonPosition
                                          : host::Vector3{0.0f, _okButtonPosition.y, _okButtonPosition.z});
}

void MessageBoxState::OnOK() {
    // A copy: the callback may start a screen change that loads the box again.
    if (const Callback onOK = _onOK) {
        onOK();
    }
    OnBack();
}

void MessageBoxState::OnCancel() {
    if (const Callback onCancel = _onCancel) {
        onCancel();
    }
    OnBack();
}
