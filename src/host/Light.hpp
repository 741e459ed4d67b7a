#pragma once

#include "host/Color.hpp"
#include "host/Component.hpp"

namespace host {

class Image;

// A light on an object of the 2D scene: it brightens the object's image by adding its colour times
// its intensity (a `GLOW_PER_INTENSITY` share of it) over the image. Intensity is not clamped: a
// fade may pass zero or its start by a little, and a negative intensity lights nothing.
//
// Lifecycle: finds the image of its object when awoken; an object without one is lit in vain.
class Light : public Component {
public:
    static constexpr float GLOW_PER_INTENSITY = 0.25f;

    float intensity() const { return _intensity; }
    void SetIntensity(float intensity);
    Color color() const { return _color; }
    void SetColor(Color color);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();

    Image* _image = nullptr;
    float _intensity = 1.0f;
    Color _color = Color::white;
};

} // namespace host
