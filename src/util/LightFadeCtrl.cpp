/*
 * Moves a light's intensity by frame time. A fade call sets only a start level and a flag; Update
 * does the stepping.
 */
#include "util/LightFadeCtrl.hpp"

#include "host/Debug.hpp"
#include "host/Light.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"

void LightFadeCtrl::Awake() {
    _light = gameObject()->GetComponent<host::Light>();
    if (_light == nullptr) {
        host::Debug::LogWarning("LightFadeCtrl on " + gameObject()->name() + ": no light to fade");
        return;
    }
    _initIntensity = _light->intensity();
    _curIntensity = _initIntensity;
}

void LightFadeCtrl::FadeIn() {
    _curIntensity = 0.0f;
    _isFadeIn = true;
}

void LightFadeCtrl::FadeOut() {
    // Restarts from the full level, wherever an earlier fade had got to; the light itself changes
    // in Update.
    _curIntensity = _initIntensity;
    _isFadeOut = true;
}

void LightFadeCtrl::SetColor(host::Color color) {
    if (_light != nullptr) {
        _light->SetColor(color);
    }
}

void LightFadeCtrl::Update() {
    if (_light == nullptr) {
        return;
    }
    const float step = host::Time::deltaTime() * fadeSpeed;
    if (_isFadeIn) {
        // With a full level of 1, a speed of 1 and frames of 0.4 s the level goes 0.4, 0.8, 1.2;
        // the fourth frame only clears the flag.
        if (_curIntensity < _initIntensity) {
            _curIntensity += step;
            _light->SetIntensity(_curIntensity);
        } else {
            _isFadeIn = false;
        }
    } else if (_isFadeOut) {
        if (_curIntensity > 0.0f) {
            _curIntensity -= step;
            _light->SetIntensity(_curIntensity);
        } else {
            _isFadeOut = false;
        }
    }
}
