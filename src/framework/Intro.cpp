/*
 * Awake hides the logo and spinner, then Start runs a coroutine that fades the logo in, requests
 * the main scene and turns the spinner. SetParts must come first, since Awake already uses both
 * objects.
 */
#include "framework/Intro.hpp"

#include "host/Application.hpp"
#include "host/Object.hpp"
#include "host/SceneManager.hpp"
#include "host/Tween.hpp"
#include "host/Wait.hpp"

#include <cassert>

void Intro::SetParts(host::Object* vantu, host::Object* loadingSpinner) {
    assert(vantu && loadingSpinner && "the logo scene needs its logo and its spinner");
    _vantu = vantu;
    _loadingSpinner = loadingSpinner;
}

// A larger value turns slower: 1 gives 720° in 2 s, 2 gives it in 4 s. Cancelling first keeps an
// earlier turn from competing with this one.
void Intro::Spin(host::Object* spinner, float roadingSpinnerSpeed) {
    host::Tween::Cancel(spinner);
    spinner->SetLocalRotation(0.0f);
    host::Tween::Rotate(spinner, 720.0f, 2.0f * roadingSpinnerSpeed)
        .SetEase(host::Ease::Linear)
        .SetLoopClamp()
        .SetRealtime(true);
}

void Intro::Awake() {
    host::Tween::AlphaCanvas(_vantu, 0.0f, 0.0f).SetRealtime(true);
    _loadingSpinner->SetActive(false);
}

void Intro::Start() {
    StartCoroutine(ProcessIntro());
}

host::Routine Intro::ProcessIntro() {
    co_await host::WaitForSeconds(LOGO_APPEAR_DELAY);
    host::Tween::AlphaCanvas(_vantu, 1.0f, _logoDuration).SetRealtime(true);
    // Waits while the fade runs; by default the load is requested 0.5 + 1.0 = 1.5 s after the
    // start.
    co_await host::WaitForSeconds(_logoDuration);
    host::Application::Current().sceneManager().LoadSceneAsync(MAIN_SCENE_NAME);
    _loadingSpinner->SetActive(true);
    Spin(_loadingSpinner, _roadingSpinnerSpeed);
}
