#pragma once

#include "host/Color.hpp"
#include "host/Component.hpp"

namespace host {

// A drawn interface element (image or text) on its object's rectangle. The renderer draws graphics in
// tree order (later siblings on top) with `EffectiveColor`.
//
// Contract: a graphic is drawn and hit-tested only while active and enabled.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }
    // Drawn for the atmosphere only (a backdrop's glow), not something a player reads or presses: the
    // layout check does not count it when it looks for empty room.
    bool decorative() const { return _decorative; }
    void SetDecorative(bool decorative) { _decorative = decorative; }

    // The colour with its alpha multiplied by every canvas group above (and on) the object.
    Color EffectiveColor() const;

private:
    Color _color = Color::white;
    bool _raycastTarget = true;
    bool _decorative = false;
};

} // namespace host
