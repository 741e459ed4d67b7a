/*
 * Places scene objects, stamps layers and tags over whole subtrees, and answers simple questions
 * about points. Layers and tags live in a LayerTag component that is added to an object when one
 * is first set on it. Both setters share one recursive walk and differ in the visitor they pass.
 * Callers must pass non-null objects.
 */
#include "util/ObjectUtil.hpp"

#include "host/Debug.hpp"
#include "util/LayerTag.hpp"

#include <cmath>
#include <numbers>
#include <sstream>

namespace {

// The object's layer and tag holder, made when the object has none yet.
LayerTag* LayerTagOf(host::Object* obj) {
    if (LayerTag* existing = obj->GetComponent<LayerTag>()) {
        return existing;
    }
    return obj->AddComponent<LayerTag>();
}

// The object and every descendant, parents first.
template <typename Visit> void VisitTree(host::Object* obj, const Visit& visit) {
    // The visitor must leave the child list alone, since the loop reads children by index while it
    // runs.
    visit(obj);
    for (std::size_t i = 0; i < obj->ChildCount(); ++i) {
        VisitTree(obj->GetChild(i), visit);
    }
}

std::string Text(host::Vector3 v) {
    std::ostringstream out;
    out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return out.str();
}

} // namespace

namespace ObjectUtil {

void ResetZeroTransform(host::Object* obj) {
    obj->SetLocalPosition(host::Vector3::zero());
    obj->SetLocalScale(host::Vector2::one());
    obj->SetLocalRotation(0.0f);
}

void MoveToTransformParent(host::Object* obj, host::Object* Parent) {
    obj->SetParent(Parent, false);
    // Reset after the re-parenting, because local values are relative to the new parent.
    ResetZeroTransform(obj);
}

void MoveToTransform(host::Object* obj, const host::Object* target) {
    obj->SetLocalPosition(target->position());
    obj->SetLocalRotation(target->rotation());
}

void MoveToPoint(host::Object* obj, host::Vector3 point, host::Vector3 angle) {
    obj->SetLocalPosition(point);
    obj->SetLocalRotation(angle.z);
}

void SetLayersRecursive(host::Object* obj, int layerNo, int exLayerNo) {
    VisitTree(obj, [&](host::Object* object) {
        // Looked up without creating, so an excluded object gains no LayerTag. An object without
        // one counts as DEFAULT_LAYER, and passing that as `exLayerNo` leaves it alone. Children
        // of an excluded object are still visited.
        const LayerTag* current = object->GetComponent<LayerTag>();
        const int layer = current == nullptr ? LayerTag::DEFAULT_LAYER : current->layer;
        if (layer != exLayerNo) {
            LayerTagOf(object)->layer = layerNo;
        }
    });
}

void SetTagRecursive(host::Object* obj, const std::string& tag) {
    VisitTree(obj, [&](host::Object* object) { LayerTagOf(object)->tag = tag; });
}

host::Vector3 GetLongDistancePoint(host::Vector3 originPoint, std::span<const host::Vector3> pointList) {
    host::Vector3 farthest = host::Vector3::zero();
    // Below any squared distance, so the first point is taken even when it equals the origin. Ties
    // keep the earlier point: from the zero vector, (3, 4, 0) and (0, 5, 0) both give 25 and the
    // first stays.
    float best = -1.0f;
    for (const host::Vector3& point : pointList) {
        const float distance = (point - originPoint).SqrMagnitude();
        if (distance > best) {
            best = distance;
            farthest = point;
        }
    }
    return farthest;
}

host::Vector3 GetPointByObjectUp(const host::Object* obj, const host::Object* target) {
    const host::Vector3 targetPosition = target->position();
    return {targetPosition.x, obj->position().y, targetPosition.z};
}

bool IsLeftPosition(const host::Object* origin, host::Vector3 targetPoint) {
    const float radians = origin->rotation() * std::numbers::pi_v<float> / 180.0f;
    // At 90 degrees this axis is about (0, 1, 0), so a target 2 units below the origin gives a dot
    // product of about -2 and counts as left; a product of 0 does not.
    const host::Vector3 right(std::cos(radians), std::sin(radians), 0.0f);
    const host::Vector3 direction = targetPoint - origin->position();
    return direction.x * right.x + direction.y * right.y + direction.z * right.z < 0.0f;
}

void ObjectInfoDebug(const host::Object* obj) {
    host::Debug::Log("name : " + obj->name());
    // The std::string is needed, as two character pointers cannot be added.
    host::Debug::Log(std::string("activeSelf : ") + (obj->activeSelf() ? "True" : "False"));
    host::Debug::Log("localPosition : " + Text(obj->localPosition()));
    host::Debug::Log("position : " + Text(obj->position()));
    host::Debug::Log("localRotation : " + std::to_string(obj->localRotation()));
    host::Debug::Log("childCount : " + std::to_string(obj->ChildCount()));
}

} // namespace ObjectUtil
