#pragma once

#include "framework/PopupState.hpp"

#include <memory>
#include <string>

namespace host {
class Button;
}

// The settings popup, pushed from the home screen: it mirrors the games service's sign-in state with
// a sign-in or a sign-out button, and offers closing the popup and quitting the game.
//
// Lifecycle contract: that of `PopupState`. `OnLoad` runs the base load, then shows the buttons for
// the current sign-in state. A sign-in started here answers this popup even when it was closed
// meanwhile; until it has answered the sign-in button takes no presses, in this showing or the next.
// Set the buttons before the state is loaded.
class SettingsState : public PopupState {
public:
    static constexpr const char* STATE_NAME = "Settings";

    void SetButtons(host::Button* signInButton, host::Button* signOutButton);

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;

    void SetLoginState(bool isLogined);
    // One sign-in at a time: a press while one runs, or while signed in, does nothing.
    void SignIn();
    void SignOut();
    void Close();
    void Quit();

    bool waitSignIn() const { return _waitSignIn; }

protected:
    void OnDestroy() override;

private:
    host::Button* _signInButton = nullptr;
    host::Button* _signOutButton = nullptr;
    bool _waitSignIn = false;
    // Cleared when the popup goes, so a late answer finds nothing to update.
    std::shared_ptr<SettingsState*> _self = std::make_shared<SettingsState*>(this);
};
