#pragma once

#include "framework/PopupState.hpp"
#include "host/Vector3.hpp"

#include <functional>
#include <string>

namespace host {
class Object;
class Text;
} // namespace host

// The game's one general-purpose dialog: a popup with a title, a message, an OK button and a Cancel
// button, pushed over whatever screen is showing. `ShowMessageBox` hands over the texts and what to do
// on OK and on Cancel; the box closes itself after either button. The Cancel button is shown only when
// there is something to do on Cancel.
//
// Lifecycle contract: that of `PopupState`. `OnLoad` runs the base load, then shows the texts and
// takes the callbacks of this showing; they are replaced on the next load. A button's callback runs
// while the box is still the top state, before its pop is asked for: a callback that starts a screen
// change of its own (opening "Home", say) wins, and the box leaves with the states that change
// removes.
class MessageBoxState : public PopupState {
public:
    using Callback = std::function<void()>;

    static constexpr const char* STATE_NAME = "Message Box";
    // Parameter keys: texts, and parameterless callbacks that may be empty.
    static constexpr const char* PARAM_TITLE = "Title";
    static constexpr const char* PARAM_MESSAGE = "Message";
    static constexpr const char* PARAM_CALLBACK_OK = "CallbackOK";
    static constexpr const char* PARAM_CALLBACK_CANCEL = "CallbackCancel";

    // The names of the panel's parts, stable for scripts and tests: "Message Box/Popup/Title" and so on.
    static constexpr const char* POPUP_NAME = "Popup";
    static constexpr const char* TITLE_NAME = "Title";
    static constexpr const char* MESSAGE_NAME = "Message";
    static constexpr const char* OK_BUTTON_NAME = "OkButton";
    static constexpr const char* CANCEL_BUTTON_NAME = "CancelButton";
    // The sound of the box's buttons.
    static constexpr const char* FX_BUTTON_CLICK = "ui_button_click";

    // Asks the state manager to push the box with these values. When the manager refuses (a
    // transition is running) no box is shown and nothing is reported.
    static void ShowMessageBox(std::string title, std::string message, Callback onOK, Callback onCancel);
    // The notice for features that are announced but not there yet: OK only.
    static void ShowWorkingOnMessage();

    // Builds the box under `parent` (the screens' canvas): its root object "Message Box", inactive,
    // holding a full-screen dimmer that takes every tap and the panel with the title, the message and
    // the two buttons, wired to `OnOK` and `OnCancel`. The caller registers the returned state with
    // the state manager.
    static MessageBoxState* Build(host::Object* parent);

    // The authored parts, for a box laid out by other means than `Build`.
    void SetParts(host::Text* title, host::Text* message, host::Object* okButton, host::Object* cancelButton);

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;

    // Bound to the OK button: the OK callback if any, then the close through `OnBack`.
    void OnOK();
    // Bound to the Cancel button: the Cancel callback if any, then `OnBack`.
    void OnCancel();

private:
    host::Text* _title = nullptr;
    host::Text* _message = nullptr;
    host::Object* _okButton = nullptr;
    host::Object* _cancelButton = nullptr;
    // Where the OK button stands beside the Cancel button; alone it moves to the middle.
    host::Vector3 _okButtonPosition;
    Callback _onOK;
    Callback _onCancel;
};
