/*
 * Passes button presses to the stored comfort settings and redraws the controls from what is
 * stored. Each setter writes its setting first and calls `Show` last, so the display follows the
 * store and not the argument. The volume setters also have the sound manager apply the volumes in
 * between. No setting is cached here, so `OnEnable` needs only the same `Show`.
 */
#include "screens/ComfortSettingsControls.hpp"

#include "content/ComfortSettings.hpp"
#include "host/Button.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "sound/SoundManager.hpp"

#include <cassert>
#include <string>

namespace {

using content::ComfortSettings;

// A step button at the end of its range takes no presses and shows it, faded.
void ShowStep(host::Button* button, bool usable) {
    constexpr float FADED = 0.4f;
    button->SetInteractable(usable);
    // The group is added on the first call and found again on later ones, so a button needs none
    // beforehand.
    auto* group = button->gameObject()->GetComponent<host::CanvasGroup>();
    if (group == nullptr) {
        group = button->gameObject()->AddComponent<host::CanvasGroup>();
    }
    group->SetAlpha(usable ? 1.0f : FADED);
}

void ShowStepper(const ComfortSettingsControls::Stepper& stepper, int volume) {
    stepper.value->SetText(std::to_string(volume) + "%");
    // At 0 only plus can be pressed, at the maximum only minus, and in between both.
    ShowStep(stepper.minus, volume > 0);
    ShowStep(stepper.plus, volume < ComfortSettings::MAX_VOLUME);
}

void ShowToggle(const ComfortSettingsControls::Toggle& toggle, bool on) {
    toggle.on->SetActive(on);
    toggle.off->SetActive(!on);
}

} // namespace

void ComfortSettingsControls::SetParts(const Parts& parts) {
    // The loop variables are read only by the asserts, which vanish in a build with `NDEBUG`; the
    // attribute keeps such a build free of unused-variable warnings.
    for ([[maybe_unused]] const Stepper* stepper : {&parts.music, &parts.effects}) {
        assert(stepper->value && stepper->minus && stepper->plus && "a volume stepper needs its three parts");
    }
    for ([[maybe_unused]] const Toggle* toggle : {&parts.reducedMotion, &parts.leftHanded}) {
        assert(toggle->on && toggle->off && "a comfort toggle needs both its buttons");
    }
    _parts = parts;
}

void ComfortSettingsControls::OnEnable() {
    Show();
}

void ComfortSettingsControls::StepMusicVolume(int steps) {
    ComfortSettings::SetMusicVolume(ComfortSettings::MusicVolume() + steps * ComfortSettings::VOLUME_STEP);
    // Takes no volume as an argument, so the new one has to be stored before this call.
    SoundManager::ApplyComfortVolumes();
    Show();
}

void ComfortSettingsControls::StepEffectsVolume(int steps) {
    ComfortSettings::SetEffectsVolume(ComfortSettings::EffectsVolume() +
                                      steps * ComfortSettings::VOLUME_STEP);
    SoundManager::ApplyComfortVolumes();
    Show();
}

void ComfortSettingsControls::SetReducedMotion(bool reducedMotion) {
    ComfortSettings::SetReducedMotion(reducedMotion);
    Show();
}

void ComfortSettingsControls::SetLeftHanded(bool leftHanded) {
    ComfortSettings::SetLeftHanded(leftHanded);
    Show();
}

void ComfortSettingsControls::Show() {
    // Enabling may come before `SetParts`; this one pointer stands for all the parts, since they
    // are set together.
    if (_parts.music.value == nullptr) {
        return;
    }
    ShowStepper(_parts.music, ComfortSettings::MusicVolume());
    ShowStepper(_parts.effects, ComfortSettings::EffectsVolume());
    ShowToggle(_parts.reducedMotion, ComfortSettings::ReducedMotion());
    ShowToggle(_parts.leftHanded, ComfortSettings::LeftHanded());
}
