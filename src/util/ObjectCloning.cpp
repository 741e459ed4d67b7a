/*
 * Copies scene objects through the host's Instantiate, checking for a null template first because
 * the host call takes the template by reference.
 */
#include "util/ObjectCloning.hpp"

namespace ObjectUtil {

host::Object* SetObjectName(host::Object* obj) {
    obj->SetName(obj->name());
    return obj;
}

host::Object* Instantiate(const host::Object* obj) {
    return obj == nullptr ? nullptr : host::Object::Instantiate(*obj);
}

host::Object* Instantiate(const host::Object* obj, host::Vector3 point, float rotation) {
    host::Object* copy = Instantiate(obj);
    // A null template gives a null copy, which has nothing to place.
    if (copy != nullptr) {
        copy->SetPosition(point);
        copy->SetRotation(rotation);
    }
    return copy;
}

host::Object* InstantiateAtTarget(const host::Object* obj, host::Object* Target) {
    return obj == nullptr ? nullptr : host::Object::Instantiate(*obj, Target);
}

} // namespace ObjectUtil
