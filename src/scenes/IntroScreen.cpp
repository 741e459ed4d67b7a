/*
 * Assembles the loading screen from the logo scene's own builders, so both place the same pieces
 * alike, and hands the spinner to its state.
 */
#include "scenes/IntroScreen.hpp"

#include "framework/IntroState.hpp"
#include "host/ConstructionScope.hpp"
#include "host/Object.hpp"
#include "scenes/LogoScene.hpp"
#include "ui/ScreenPieces.hpp"

IntroState* IntroScreen::Build(host::Object* canvas) {
    // Holds back awakening until the spinner is set.
    host::ConstructionScope scope;
    host::Object* root = host::Object::Create(IntroState::STATE_NAME, canvas);
    root->Stretch();
    auto* state = root->AddComponent<IntroState>();
    ScreenPieces::Backdrop(root);
    LogoScene::BuildLogo(root);
    state->SetLoadingSpinner(LogoScene::BuildSpinner(root));
    root->SetActive(false);
    return state;
}
