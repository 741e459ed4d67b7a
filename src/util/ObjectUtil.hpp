#pragma once

// The toolkit for placing and finding scene objects. Sections: transforms; layers and tags; searches
// by distance; components; points; debugging. The other object helpers live by concern, in the same
// `ObjectUtil` namespace: service singletons (util/ServiceSingleton.hpp), cloning
// (util/ObjectCloning.hpp), resources (util/ResourceLoading.hpp), renderer colours and materials
// (util/RendererColors.hpp) and saved-game bytes (util/SavedGameBytes.hpp).

#include "host/Object.hpp"
#include "host/Vector3.hpp"

#include <span>
#include <string>
#include <vector>

namespace ObjectUtil {

namespace detail {

inline bool IsLive(const host::Object* object) {
    return object != nullptr && !object->IsDestroyed();
}
inline bool IsLive(const host::Component* component) {
    return component != nullptr && !component->IsDestroyed() && component->gameObject() != nullptr &&
           !component->gameObject()->IsDestroyed();
}
inline host::Object* ObjectOf(host::Object* object) {
    return object;
}
inline host::Object* ObjectOf(const host::Component* component) {
    return component->gameObject();
}

} // namespace detail

// --- Transforms ----------------------------------------------------------------------------
// Local position (0, 0, 0), local scale (1, 1), no local rotation.
void ResetZeroTransform(host::Object* obj);
// Re-parents under `Parent`, then resets the local transform.
void MoveToTransformParent(host::Object* obj, host::Object* Parent);
// Local position := the target's world position, local rotation := its world rotation.
void MoveToTransform(host::Object* obj, const host::Object* target);
// Local position := `point`, local rotation := `angle`'s z (the scene turns about z only).
void MoveToPoint(host::Object* obj, host::Vector3 point, host::Vector3 angle);

// --- Layers and tags (see `LayerTag`) ------------------------------------------------------
// The object and its descendants move to `layerNo`, except those whose layer is `exLayerNo`.
void SetLayersRecursive(host::Object* obj, int layerNo, int exLayerNo);
void SetTagRecursive(host::Object* obj, const std::string& tag);

// --- Searches by distance --------------------------------------------------------------------
// The search radius every nearest-element search starts from: nothing farther than
// sqrt(1000), about 31.6 units, is found.
inline constexpr float SHORT_DISTANCE_START = 1000.0f;

// The live component of the list nearest to `point`, skipping the one whose object has the
// identifier `exceptInstaceId`; absent when none lies within the start distance.
template <typename T>
T* GetShortDistancePoint(host::Vector3 point, const std::vector<T*>& gameObjectList, int exceptInstaceId) {
    T* nearest = nullptr;
    float best = SHORT_DISTANCE_START;
    for (T* element : gameObjectList) {
        if (!detail::IsLive(element) || element->gameObject()->InstanceId() == exceptInstaceId) {
            continue;
        }
        const float distance = (element->gameObject()->position() - point).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = element;
        }
    }
    return nearest;
}
// The `T` component of the live element (component or scene object) nearest to `point`.
template <typename T, typename Element>
T* GetShortDistancePoint(host::Vector3 point, const std::vector<Element*>& gameObjects) {
    host::Object* nearest = nullptr;
    float best = SHORT_DISTANCE_START;
    for (Element* element : gameObjects) {
        if (!detail::IsLive(element)) {
            continue;
        }
        host::Object* object = detail::ObjectOf(element);
        const float distance = (object->position() - point).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    return nearest == nullptr ? nullptr : nearest->GetComponent<T>();
}
template <typename T, typename Element>
T* GetShortDistanceObject(const host::Object* objTransform, const std::vector<Element*>& gameObjects) {
    return GetShortDistancePoint<T, Element>(objTransform->position(), gameObjects);
}
// The point of the list farthest from `originPoint`; the zero vector for an empty list.
host::Vector3 GetLongDistancePoint(host::Vector3 originPoint, std::span<const host::Vector3> pointList);

// --- Components ----------------------------------------------------------------------------
// Every `T` in the object and its descendants, active or not, leaving out those on `obj` itself
// when `isExcludeParent`.
template <typename T> std::vector<T*> GetComponentsInRecursive(host::Object* obj, bool isExcludeParent) {
    std::vector<T*> found = obj->GetComponentsInChildren<T>(true);
    if (isExcludeParent) {
        std::erase_if(found, [obj](T* component) { return component->gameObject() == obj; });
    }
    return found;
}
// The mean world position of the live components; the zero vector when there are none.
template <typename T> host::Vector3 GetCenterPositiom(const std::vector<T*>& components) {
    host::Vector3 sum;
    int count = 0;
    for (T* component : components) {
        if (detail::IsLive(component)) {
            sum += component->gameObject()->position();
            ++count;
        }
    }
    return count == 0 ? host::Vector3::zero() : sum / static_cast<float>(count);
}

// --- Points --------------------------------------------------------------------------------
// (target x, obj y, target z) of the world positions.
host::Vector3 GetPointByObjectUp(const host::Object* obj, const host::Object* target);
inline host::Vector3 GetPointGround(host::Vector3 point, float y) {
    return {point.x, y, point.z};
}
// Whether `targetPoint` lies to the left of `origin`'s right axis.
bool IsLeftPosition(const host::Object* origin, host::Vector3 targetPoint);

// --- Debugging -----------------------------------------------------------------------------
// One log line per public fact of the object: name, " : ", value.
void ObjectInfoDebug(const host::Object* obj);

} // namespace ObjectUtil
