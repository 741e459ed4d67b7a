/*
 * Turns the pause popup's buttons into calls on the state manager or on the running round. Going
 * home and retrying open a state by its registered name, while the developer shortcuts look the
 * in-game state up at each press and skip it when there is none. Each shortcut also checks for a
 * development build itself, so it does not depend on its button being hidden.
 */
#include "screens/PauseState.hpp"

#include "buildinfo/BuildManager.hpp"
#include "framework/StateManager.hpp"
#include "host/Application.hpp"
#include "host/Object.hpp"
#include "host/Wait.hpp"
#include "ingame/InGameState.hpp"
#include "screens/HomeState.hpp"

host::Routine PauseState::OnInitialize() {
    co_await PopupState::OnInitialize();
    const host::RuntimePlatform platform = host::Application::Current().platform();
    const bool onPhone = platform == host::RuntimePlatform::Android || platform == host::RuntimePlatform::IOS;
    // The root is optional: while it is null there is nothing to show or hide.
    if (_cheatRoot != nullptr) {
        _cheatRoot->SetActive(BuildManager::Instance()->IsDevBuild() && !onPhone);
    }
    co_await host::WaitForNextFrame();
}

InGameState* PauseState::FindInGameState() {
    // A null lookup or a state of another type both come out as null, which callers must check.
    return dynamic_cast<InGameState*>(StateManager::instance()->GetRegisteredState(InGameState::STATE_NAME));
}

void PauseState::OnGoToHome() {
    StateManager::instance()->OpenState(HomeState::STATE_NAME);
}

void PauseState::OnRetry() {
    StateManager* manager = StateManager::instance();
    manager->OpenStateForced(manager->GetRegisteredState(InGameState::STATE_NAME), args());
}

void PauseState::OnAddHintItem() {
    if (!BuildManager::Instance()->IsDevBuild()) {
        return;
    }
    if (InGameState* inGame = FindInGameState()) {
        inGame->OnAddHintItem();
    }
}

void PauseState::OnAutoCompleteRound() {
    if (!BuildManager::Instance()->IsDevBuild()) {
        return;
    }
    if (InGameState* inGame = FindInGameState()) {
        inGame->OnAutoCompleteRound();
    }
    // Closes the popup even when no in-game state was found, and only after the round has been
    // told.
    OnBack();
}

void PauseState::OnAutoFailureRound() {
    if (!BuildManager::Instance()->IsDevBuild()) {
        return;
    }
    if (InGameState* inGame = FindInGameState()) {
        inGame->OnAutoFailureRound();
    }
    OnBack();
}
