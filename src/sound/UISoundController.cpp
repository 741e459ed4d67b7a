/*
 * Keeps a pair of sound buttons in step with the stored sound setting and passes changes to
 * `SoundManager`. The state is read from the progress record on enabling, and `ShowState` then
 * shows one button and hides the other.
 */
#include "sound/UISoundController.hpp"

#include "content/UserData.hpp"
#include "host/Button.hpp"
#include "host/CloneMap.hpp"
#include "host/Object.hpp"
#include "sound/SoundManager.hpp"

#include <cassert>

void UISoundController::SetButtons(host::Button* buttonSoundOn, host::Button* buttonSoundOff) {
    assert(buttonSoundOn != nullptr && buttonSoundOff != nullptr && "the sound toggle needs both buttons");
    _buttonSoundOn = buttonSoundOn;
    _buttonSoundOff = buttonSoundOff;
}

void UISoundController::OnEnable() {
    if (const content::UserData* record = content::UserData::Current()) {
        ShowState(record->IsOnSound());
    }
}

void UISoundController::RemapReferences(const host::CloneMap& map) {
    // A copied controller must point at the buttons of its own copy, or it would switch those of
    // the original.
    _buttonSoundOn = map.Remap(_buttonSoundOn);
    _buttonSoundOff = map.Remap(_buttonSoundOff);
}

void UISoundController::SoundOn() {
    const content::UserData* record = content::UserData::Current();
    // Without a record this still turns sound on, whereas `SoundOff` does nothing in that case.
    if (record != nullptr && record->IsOnSound()) {
        return;
    }
    SoundManager::Instance()->TurnOnSound();
    ShowState(true);
}

void UISoundController::SoundOff() {
    const content::UserData* record = content::UserData::Current();
    if (record == nullptr || !record->IsOnSound()) {
        return;
    }
    SoundManager::Instance()->TurnOffSound();
    ShowState(false);
}

void UISoundController::ShowState(bool isOnSound) {
    if (_buttonSoundOn != nullptr) {
        _buttonSoundOn->gameObject()->SetActive(isOnSound);
    }
    if (_buttonSoundOff != nullptr) {
        _buttonSoundOff->gameObject()->SetActive(!isOnSound);
    }
}
