/*
 * Pushes a colour into one material slot of the renderer that `Start` caches, then refreshes it; a
 * call made before `Start` has no renderer and changes nothing.
 */
#include "util/ShaderColorFadeCtrl.hpp"

#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "util/Renderer.hpp"
#include "util/RendererColors.hpp"

void ShaderColorFadeCtrl::Start() {
    _renderer = gameObject()->GetComponent<Renderer>();
    if (_renderer == nullptr) {
        host::Debug::LogWarning("ShaderColorFadeCtrl on " + gameObject()->name() + ": no renderer");
    }
    // Only the recorded colour is set; the material keeps its own until `UpdateColor` runs.
    _curColor = originColor;
}

void ShaderColorFadeCtrl::UpdateColor(host::Color newColor, int pmatIndex) {
    if (pmatIndex != matIndex || _renderer == nullptr) {
        return;
    }
    _curColor = newColor;
    ObjectUtil::ChangeMeshRendererColor(_renderer, matIndex, newColor, colorProperty);
    _renderer->Refresh();
}
