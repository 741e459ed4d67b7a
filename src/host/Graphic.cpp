/*
 * Only alpha changes on the walk from the object to its root; a disabled group is skipped, and two
 * groups at 0.5 leave a quarter.
 */
#include "host/Graphic.hpp"

#include "host/CanvasGroup.hpp"
#include "host/Object.hpp"

namespace host {

Color Graphic::EffectiveColor() const {
    Color effective = _color;
    for (const Object* object = gameObject(); object != nullptr; object = object->parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group != nullptr && group->enabled()) {
            effective.a *= group->alpha();
        }
    }
    return effective;
}

} // namespace host
