#pragma once

#include "host/Color.hpp"
#include "util/BaseObject.hpp"
#include "util/Renderer.hpp"

// A glow that fades in, out, or pulses between two values on the object's own material: the emission
// colour is the material's first emission colour times the value (taken from linear to gamma space).
// The value moves by 1 per `fadeTime` seconds whatever the distance between the bounds, and the last
// value a fade applies may lie a little past its bound.
//
// Lifecycle: the authored settings are set before its first frame; at its start it takes the
// renderer's first material as an instance of its own, reads its base colour, applies
// `emissionFromValue` and switches the emission on. Without a renderer or a material it logs once and
// does nothing. `Dispose` has nothing to release.
class ShaderEmissionCtrl : public BaseObject {
public:
    enum class Fade { None = 0, In = 1, Out = 2 };

    static constexpr const char* EMISSION_KEY = Renderer::EMISSION_KEY;
    static constexpr const char* EMISSION_COLOR_KEY = Renderer::EMISSION_COLOR_KEY;

    float emissionFromValue = 0.0f;
    float emissionToValue = 2.0f;
    float fadeTime = 1.0f;

    void FadeIn();
    void FadeIn(host::Color baseColor);
    void FadeOut();
    // The glow stays where it is.
    void Stop() { _fade = Fade::None; }
    bool isLoop() const { return _isLoop; }
    void isLoop(bool loop) { _isLoop = loop; }

    float emissionValue() const { return _emissionValue; }
    Fade fade() const { return _fade; }

    // sRGB's curve, as the material's colours are stored.
    static float LinearToGamma(float value);

protected:
    void Start() override;
    void Update() override;
    void Dispose() override {}

private:
    void Apply(float value);

    Renderer* _renderer = nullptr;
    Material* _material = nullptr;
    host::Color _baseColor = host::Color::black;
    Fade _fade = Fade::None;
    float _emissionValue = 0.0f;
    bool _isLoop = false;
};
