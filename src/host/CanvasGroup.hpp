#pragma once

#include "host/Component.hpp"

namespace host {

// Fades and gates a subtree of the overlay: `alpha` multiplies into every graphic below (nested groups
// multiply), `blocksRaycasts` off lets pointer events pass through the subtree, `interactable` off
// makes the buttons below ignore clicks. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _interactable = true;
};

} // namespace host
