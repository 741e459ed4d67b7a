/*
 * Drives an emission glow as a small state machine: `FadeIn` and `FadeOut` pick a direction and a
 * starting bound, `Update` moves the value each frame, and `Apply` turns it into a material
 * colour. Without the material that `Start` takes, `Update` and `Apply` return at once. A fade
 * requested before `Start` is kept and moves afterwards, but a base colour passed that early is
 * replaced by the material's own.
 */
#include "util/ShaderEmissionCtrl.hpp"

#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"

#include <cmath>
#include <memory>

float ShaderEmissionCtrl::LinearToGamma(float value) {
    if (value <= 0.0031308f) {
        return 12.92f * value;
    }
    // Values above 1 are not clamped, so the glow can exceed the base colour: 0.5 gives about
    // 0.735 and 2 about 1.353.
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

void ShaderEmissionCtrl::Start() {
    Renderer* renderer = gameObject()->GetComponent<Renderer>();
    if (renderer == nullptr || renderer->material() == nullptr) {
        host::Debug::LogWarning("ShaderEmissionCtrl on " + gameObject()->name() +
                                ": no renderer with a material, no glow");
        return;
    }
    // The object's own instance: a shared material would glow on every object that uses it.
    auto own = std::make_shared<Material>(*renderer->material());
    renderer->SetMaterial(own);
    _renderer = renderer;
    _material = own.get();
    _baseColor = _material->GetColor(EMISSION_COLOR_KEY);
    Apply(emissionFromValue);
    _material->EnableKeyword(EMISSION_KEY);
    _renderer->Refresh();
}

void ShaderEmissionCtrl::FadeIn() {
    _fade = Fade::In;
    _emissionValue = emissionFromValue;
}

void ShaderEmissionCtrl::FadeIn(host::Color baseColor) {
    _baseColor = baseColor;
    FadeIn();
}

void ShaderEmissionCtrl::FadeOut() {
    _fade = Fade::Out;
    _emissionValue = emissionToValue;
}

void ShaderEmissionCtrl::Update() {
    if (_material == nullptr || _fade == Fade::None) {
        return;
    }
    const float step = host::Time::deltaTime() / fadeTime;
    if (_fade == Fade::In) {
        _emissionValue += step;
        Apply(_emissionValue);
        if (_emissionValue >= emissionToValue) {
            _fade = _isLoop ? Fade::Out : Fade::None;
            if (_isLoop) {
                // Drops the overshoot so that the way back starts exactly at the bound: a step of
                // 0.3 from 0 reaches 2.1 and is shown, then counts as 2.0.
                _emissionValue = emissionToValue;
            }
        }
        return;
    }
    _emissionValue -= step;
    Apply(_emissionValue);
    if (_emissionValue < emissionFromValue) {
        _fade = _isLoop ? Fade::In : Fade::None;
        if (_isLoop) {
            _emissionValue = emissionFromValue;
        }
    }
}

void ShaderEmissionCtrl::Apply(float value) {
    if (_material == nullptr) {
        return;
    }
    _material->SetColor(EMISSION_COLOR_KEY, _baseColor * LinearToGamma(value));
    _renderer->Refresh();
}
