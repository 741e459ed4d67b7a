#pragma once

#include "host/Component.hpp"

#include <string>

namespace host {
class Button;
}

// Plays a keyed interface sound on every click of a button: the one set, else the button on the same
// object.
//
// Lifecycle contract: set the button and the key before the component is awoken (inside the scene
// build's construction scope, or on an inactive object); `Awake` adds the click listener, which keeps
// the key it was given. A copy made with its object follows the copied button. A button copied from a
// template that had already awoken keeps the template's listener as well, so templates stay inactive.
class UISoundEvent : public host::Component {
public:
    UISoundEvent() = default;
    UISoundEvent(const UISoundEvent& other) = default;

    void SetButton(host::Button* button) { _button = button; }
    void SetClipName(std::string clipName) { _clipName = std::move(clipName); }
    const std::string& clipName() const { return _clipName; }

protected:
    void Awake() override;
    void RemapReferences(const host::CloneMap& map) override;

private:
    host::Button* _button = nullptr;
    std::string _clipName;
};
