/*
 * Shows either a sign-in or a sign-out button and forwards the popup's actions to the network
 * manager, state manager and application. _waitSignIn marks a pending sign-in; SetLoginState reads
 * it, so the button stays disabled when the popup is loaded again.
 */
#include "screens/SettingsState.hpp"

#include "framework/StateManager.hpp"
#include "host/Application.hpp"
#include "host/Button.hpp"
#include "host/Object.hpp"
#include "services/NetworkManager.hpp"

#include <cassert>

void SettingsState::SetButtons(host::Button* signInButton, host::Button* signOutButton) {
    assert(signInButton && signOutButton && "the settings popup needs its sign-in and sign-out buttons");
    _signInButton = signInButton;
    _signOutButton = signOutButton;
}

host::Routine SettingsState::OnLoad(Params args) {
    co_await PopupState::OnLoad(std::move(args));
    SetLoginState(NetworkManager::Instance()->IsLoggedIn());
}

void SettingsState::SetLoginState(bool isLogined) {
    _signInButton->gameObject()->SetActive(!isLogined);
    _signOutButton->gameObject()->SetActive(isLogined);
    _signInButton->SetInteractable(!_waitSignIn);
}

void SettingsState::SignIn() {
    NetworkManager* network = NetworkManager::Instance();
    if (network->IsLoggedIn() || _waitSignIn) {
        return;
    }
    // Raised before the request, so an answer arriving within the call itself is not overwritten
    // afterwards.
    _waitSignIn = true;
    _signInButton->SetInteractable(false);
    // The callback copies the shared pointer rather than `this`, so the cell it tests outlives the
    // popup.
    network->SignIn([self = _self](bool success) {
        if (SettingsState* state = *self) {
            // Lowered first, because SetLoginState derives the sign-in button's interactable state
            // from it.
            state->_waitSignIn = false;
            state->_signInButton->SetInteractable(true);
            state->SetLoginState(success);
        }
    });
}

void SettingsState::SignOut() {
    NetworkManager* network = NetworkManager::Instance();
    if (network->IsLoggedIn()) {
        network->SignOut();
        SetLoginState(false);
    }
}

void SettingsState::Close() {
    StateManager::instance()->PopState(false);
}

void SettingsState::Quit() {
    host::Application::Current().Quit();
}

void SettingsState::OnDestroy() {
    *_self = nullptr;
    PopupState::OnDestroy();
}
