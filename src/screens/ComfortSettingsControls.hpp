#pragma once

#include "host/Component.hpp"

namespace host {
class Button;
class Object;
class Text;
} // namespace host

// The comfort part of the settings popup: a stepper each for the music and the effects volume (a
// minus and a plus button about the percentage, in steps of `ComfortSettings::VOLUME_STEP`), and the
// reduced-motion and left-handed toggles, each two buttons of which exactly the one for the stored
// setting is shown (the other's click sets it). Every change is stored at once, and a volume is
// heard at once.
//
// Lifecycle contract: set the parts before the component is enabled; each time it is enabled (the
// popup shown) it shows the stored settings.
class ComfortSettingsControls : public host::Component {
public:
    struct Stepper {
        host::Text* value = nullptr;
        host::Button* minus = nullptr;
        host::Button* plus = nullptr;
    };
    struct Toggle {
        host::Object* on = nullptr;
        host::Object* off = nullptr;
    };
    struct Parts {
        Stepper music;
        Stepper effects;
        Toggle reducedMotion;
        Toggle leftHanded;
    };

    void SetParts(const Parts& parts);

    // `steps` volume steps up (positive) or down, within 0..100 %.
    void StepMusicVolume(int steps);
    void StepEffectsVolume(int steps);
    void SetReducedMotion(bool reducedMotion);
    void SetLeftHanded(bool leftHanded);

protected:
    void OnEnable() override;

private:
    void Show();

    Parts _parts;
};
