#pragma once

#include "host/Object.hpp"
#include "host/Vector3.hpp"

namespace ObjectUtil {

// Assigns the object's name to itself and returns it.
host::Object* SetObjectName(host::Object* obj);
// A copy of the template `obj` (a scene root); absent for an absent template.
host::Object* Instantiate(const host::Object* obj);
// A copy at a world position and rotation.
host::Object* Instantiate(const host::Object* obj, host::Vector3 point, float rotation);
// A copy as the last child of `Target`.
host::Object* InstantiateAtTarget(const host::Object* obj, host::Object* Target);

} // namespace ObjectUtil
