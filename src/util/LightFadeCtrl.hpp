#pragma once

#include "host/Color.hpp"
#include "util/BaseObject.hpp"

namespace host {
class Light;
}

// Fades the object's light in from dark to its first intensity, or out from it to dark, at
// `fadeSpeed` intensity units a second. With both fades asked for, fading in comes first and fading
// out begins once it has finished. The last step may pass its target by less than one frame's change:
// nothing is clamped.
//
// Lifecycle: when first active it takes the object's light and remembers its intensity; without a
// light it logs once and does nothing. `Dispose` has nothing to release.
class LightFadeCtrl : public BaseObject {
public:
    float fadeSpeed = 1.0f;

    void FadeIn();
    void FadeOut();
    void SetColor(host::Color color);

    float curIntensity() const { return _curIntensity; }
    bool isFadeIn() const { return _isFadeIn; }
    bool isFadeOut() const { return _isFadeOut; }

protected:
    void Awake() override;
    void Update() override;
    void Dispose() override {}

private:
    host::Light* _light = nullptr;
    float _initIntensity = 0.0f;
    float _curIntensity = 0.0f;
    bool _isFadeIn = false;
    bool _isFadeOut = false;
};
