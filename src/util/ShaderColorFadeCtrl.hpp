#pragma once

#include "host/Color.hpp"
#include "util/BaseObject.hpp"

#include <string>

class Renderer;

// Sets a colour property of one material slot of the object's renderer. The fade settings are kept
// for the authored content, but no timed fade is defined: `FadeIn` and `FadeOut` do nothing.
//
// Lifecycle: the settings are set before its first frame; at its start it takes the renderer and
// takes `originColor` as the current colour. Without a renderer it logs once and ignores every
// colour. `Dispose` has nothing to release.
class ShaderColorFadeCtrl : public BaseObject {
public:
    std::string colorProperty;
    host::Color originColor = host::Color::white;
    host::Color fadeColor = host::Color::white;
    float fadeTime = 1.0f;
    float fadeDelay = 0.0f;
    int matIndex = 0;

    void FadeIn() {}
    void FadeOut() {}
    // Acts only for this component's slot: `pmatIndex` must equal `matIndex`.
    void UpdateColor(host::Color newColor, int pmatIndex);

    host::Color curColor() const { return _curColor; }

protected:
    void Start() override;
    void Dispose() override {}

private:
    Renderer* _renderer = nullptr;
    host::Color _curColor = host::Color::white;
};
