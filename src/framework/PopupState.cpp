/*
 * Animates a popup's panel through its vertical scale, 0 when flat and 1 when open. Entering and
 * leaving share one routine that pauses, starts a tween and a sound and then waits out the pop
 * time, while initialising and unloading flatten the panel at once.
 */
#include "framework/PopupState.hpp"

#include "content/ComfortSettings.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "host/Wait.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>
#include <cassert>

host::Routine PopupState::OnInitialize() {
    Collapse();
    co_await host::WaitForNextFrame();
}

host::Routine PopupState::OnEnter() {
    co_await ProcessPop(1.0f, _showEase, _fxOpen);
}

host::Routine PopupState::OnExit() {
    co_await ProcessPop(0.0f, _hideEase, _fxClose);
}

host::Routine PopupState::OnUnload() {
    Collapse();
    co_await State::OnUnload();
}

void PopupState::OnBack() {
    // A copy, so that a listener may change the list for the next close.
    const std::vector<CloseListener> listeners = onClose;
    for (const CloseListener& listener : listeners) {
        // Calling an empty `std::function` would throw.
        if (listener) {
            listener();
        }
    }
    State::OnBack();
}

host::Routine PopupState::ProcessPop(float to, host::Ease ease, std::string sound) {
    co_await host::WaitForSeconds(POP_DELAY);
    assert(_popup != nullptr && "a popup needs its panel");
    if (_popup != nullptr) {
        // With reduced motion the panel opens quicker and without overshoot; the phase lasts as long.
        const bool gentle = content::ComfortSettings::ReducedMotion();
        host::Tween::Cancel(_popup);
        // By default the phase lasts 0.1 + 0.3 = 0.4 s. With reduced motion the tween takes
        // min(0.3, 0.15) = 0.15 s, while the wait below stays at 0.3 s.
        host::Tween::ScaleY(_popup, to, gentle ? std::min(_popTime, GENTLE_POP_TIME) : _popTime)
            .SetEase(gentle ? (to > 0.0f ? host::Ease::OutQuad : host::Ease::InQuad) : ease)
            .SetRealtime(true);
    }
    SoundManager::Instance()->PlayUISoundInstance(sound);
    co_await host::WaitForSeconds(_popTime);
}

void PopupState::Collapse() {
    assert(_popup != nullptr && "a popup needs its panel");
    if (_popup != nullptr) {
        // A tween still running would overwrite the flat scale.
        host::Tween::Cancel(_popup);
        _popup->SetLocalScale({1.0f, 0.0f});
    }
}
