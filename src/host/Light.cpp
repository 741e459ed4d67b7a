/*
 * Pushes a glow to the image on its object at each change of colour or intensity, and resets it to
 * black when destroyed.
 */
#include "host/Light.hpp"

#include "host/Image.hpp"
#include "host/Object.hpp"

#include <algorithm>

namespace host {

void Light::SetIntensity(float intensity) {
    _intensity = intensity;
    Apply();
}

void Light::SetColor(Color color) {
    _color = color;
    Apply();
}

void Light::Awake() {
    _image = gameObject()->GetComponent<Image>();
    Apply();
}

void Light::OnDestroy() {
    if (_image != nullptr) {
        _image->SetLightGlow(Color::black);
    }
}

void Light::Apply() {
    // Null until `Awake`, so earlier settings are stored and take effect there.
    if (_image != nullptr) {
        _image->SetLightGlow(_color * (std::max(0.0f, _intensity) * GLOW_PER_INTENSITY));
    }
}

} // namespace host
