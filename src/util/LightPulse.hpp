#pragma once

#include "host/Color.hpp"
#include "host/Component.hpp"

class LightFadeCtrl;

namespace host {
class Light;
class Object;
} // namespace host

// Lets an object's light breathe for ever through its `LightFadeCtrl`: dark first, a rest of
// `restTime` seconds, then a fade in to the light's intensity and out again, then the next rest.
//
// Lifecycle: at its start it takes the object's light and light fade (added before it) and puts the
// light out; without them it does nothing. Every frame after that it starts the next fade when the
// last one has ended.
class LightPulse : public host::Component {
public:
    float restTime = 1.0f;

    // Gives `object`'s image a light of `color` that swells to `intensity` and back at `fadeSpeed`
    // intensity units a second, resting `restTime` seconds in the dark between two swells.
    static void Add(host::Object* object, host::Color color, float intensity, float fadeSpeed,
                    float restTime);

protected:
    void Start() override;
    void Update() override;

private:
    host::Light* _light = nullptr;
    LightFadeCtrl* _fade = nullptr;
    // Fading in (so fading out comes next) rather than resting.
    bool _swelling = false;
    float _rested = 0.0f;
};
