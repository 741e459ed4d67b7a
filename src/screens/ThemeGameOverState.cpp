/*
 * Hands each button press straight to the state manager; a retry passes on the popup's own args().
 */
#include "screens/ThemeGameOverState.hpp"

#include "framework/StateManager.hpp"

void ThemeGameOverState::OnGoToHome() {
    StateManager::instance()->OpenState("Home");
}

void ThemeGameOverState::OnGoToThemeList() {
    StateManager::instance()->PopState("InGame", true);
}

void ThemeGameOverState::OnRetry() {
    StateManager::instance()->PushStateForced("InGame", args());
}
