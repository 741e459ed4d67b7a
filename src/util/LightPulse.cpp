/*
 * Runs a light through rest, fade in and fade out by watching the two flags of its fade component
 * and starting the next phase when both are down.
 */
#include "util/LightPulse.hpp"

#include "host/Light.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"
#include "util/LightFadeCtrl.hpp"

void LightPulse::Add(host::Object* object, host::Color color, float intensity, float fadeSpeed,
                     float restTime) {
    auto* light = object->AddComponent<host::Light>();
    light->SetColor(color);
    // Set before the fade is added, because the fade takes the intensity it finds on waking as its
    // full level.
    light->SetIntensity(intensity);
    object->AddComponent<LightFadeCtrl>()->fadeSpeed = fadeSpeed;
    object->AddComponent<LightPulse>()->restTime = restTime;
}

void LightPulse::Start() {
    _light = gameObject()->GetComponent<host::Light>();
    _fade = gameObject()->GetComponent<LightFadeCtrl>();
    if (_light != nullptr && _fade != nullptr) {
        // The fade remembered the full intensity when it woke.
        _light->SetIntensity(0.0f);
    }
}

void LightPulse::Update() {
    if (_light == nullptr || _fade == nullptr || _fade->isFadeIn() || _fade->isFadeOut()) {
        return;
    }
    if (_swelling) {
        // The fade in has just ended, so the fade out follows without a rest.
        _swelling = false;
        _fade->FadeOut();
        return;
    }
    _rested += host::Time::deltaTime();
    if (_rested >= restTime) {
        _rested = 0.0f;
        _swelling = true;
        _fade->FadeIn();
    }
}
