#include "sound/UISoundEvent.hpp"

#include "host/Button.hpp"
#include "host/CloneMap.hpp"
#include "sound/SoundManager.hpp"

void UISoundEvent::Awake() {
    if (_button == nullptr) {
        _button = GetComponent<host::Button>();
    }
    if (_button != nullptr) {
        // The key is held by value: the button may outlive this component.
        _button->AddListener(
            [clipName = _clipName] { SoundManager::Instance()->PlayUISoundInstance(clipName); });
    }
}

void UISoundEvent::RemapReferences(const host::CloneMap& map) {
    _button = map.Remap(_button);
}
