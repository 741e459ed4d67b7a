#pragma once

#include "framework/PopupState.hpp"

// A popup that ignores the back key and closes only through its own buttons (which call `OnBack` or
// ask the manager directly).
//
// Lifecycle contract: that of `PopupState`, with an `OnUpdate` that does nothing.
class NotBackablePopupState : public PopupState {
public:
    void OnUpdate() override {}

protected:
    NotBackablePopupState() = default;
};
