#pragma once

#include "framework/State.hpp"
#include "host/Easing.hpp"

#include <functional>
#include <string>
#include <vector>

namespace host {
class Object;
}

// A state whose panel pops in over the screen below it and pops out again, with a sound at each end,
// and that closes on the back key. Popups are pushed with a plain push, so the state below stays
// visible and paused while the popup is on top.
//
// Lifecycle contract (in addition to `State`'s):
//   OnInitialize   collapses the panel vertically (scale y 0); does not run the base
//   OnEnter        waits 0.1 s, then grows the panel to full height over `_popTime` of real time with
//                  `_showEase`, playing `_fxOpen` as growth starts; ends once `_popTime` has passed
//                  (with reduced motion the growth is quicker and plain, the phase as long)
//   OnExit         the same in reverse: `_hideEase`, `_fxClose`, down to scale y 0
//   OnUnload       collapses the panel, so that a popup removed without its exit step (by an open or
//                  a forced push) still pops in from a flat line the next time it is shown
//   OnBack         runs every `onClose` listener, then the base pop by name; the listeners run even
//                  when the manager refuses the pop
// Set the panel and any authored values before the manager's start-up initialises the state.
class PopupState : public State {
public:
    using CloseListener = std::function<void()>;

    static constexpr float DEFAULT_POP_TIME = 0.3f;
    // The panel's growth with reduced motion (the phases keep their length).
    static constexpr float GENTLE_POP_TIME = 0.15f;
    // The pause before the panel starts to move, so that the screen change has settled.
    static constexpr float POP_DELAY = 0.1f;
    static constexpr const char* DEFAULT_FX_OPEN = "ui_popup_open";
    static constexpr const char* DEFAULT_FX_CLOSE = "ui_popup_close";

    // --- Authored values -------------------------------------------------------------------------
    void SetPopup(host::Object* popup) { _popup = popup; }
    host::Object* popup() const { return _popup; }
    void SetPopTime(float popTime) { _popTime = popTime; }
    void SetShowEase(host::Ease showEase) { _showEase = showEase; }
    void SetHideEase(host::Ease hideEase) { _hideEase = hideEase; }
    void SetFxOpen(std::string fxOpen) { _fxOpen = std::move(fxOpen); }
    void SetFxClose(std::string fxClose) { _fxClose = std::move(fxClose); }

    // Invoked, in order, when the popup is closed with `OnBack`.
    std::vector<CloseListener> onClose;

    host::Routine OnInitialize() override;
    host::Routine OnEnter() override;
    host::Routine OnExit() override;
    host::Routine OnUnload() override;
    void OnBack() override;

protected:
    PopupState() = default;

    // Flattens the panel at once (scale y 0), ending any pop in progress.
    void Collapse();

private:
    // Scales the panel's height to `to` over `_popTime` of real time, playing `sound` as it starts.
    host::Routine ProcessPop(float to, host::Ease ease, std::string sound);

    host::Object* _popup = nullptr;
    float _popTime = DEFAULT_POP_TIME;
    host::Ease _showEase = host::Ease::OutBack;
    host::Ease _hideEase = host::Ease::InBack;
    std::string _fxOpen = DEFAULT_FX_OPEN;
    std::string _fxClose = DEFAULT_FX_CLOSE;
};
