#pragma once

// The toolkit for scene objects. Sections: service singletons; cloning; resources; transforms; layers
// and tags; materials; saved-game bytes; searches by distance; components; debugging.

#include "host/Color.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "host/Vector3.hpp"
#include "util/NrbfClassSchema.hpp"
#include "util/NrbfObject.hpp"
#include "util/NrbfResult.hpp"
#include "util/Renderer.hpp"
#include "util/Serializer.hpp"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Material;

// A class that can become saved-game bytes: it describes its members with a schema and converts
// itself to and from an object of that schema.
template <typename T>
concept NrbfSerializable = requires(const T& value, const NrbfObject& object) {
    { T::NrbfSchema() } -> std::convertible_to<NrbfClassSchema>;
    { value.ToNrbfObject() } -> std::same_as<NrbfObject>;
    { T::FromNrbfObject(object) } -> std::same_as<T>;
};

class ObjectUtil {
public:
    ObjectUtil() = delete;

    // --- Service singletons ------------------------------------------------------------------
    // How every service singleton is made on first use: the first live `T` on an active object of
    // the loaded scene (one placed in the scene, for instance), else a new root object named `name`
    // carrying a new `T`. The caller keeps the result as its instance and marks its object to survive
    // scene changes:
    //
    //   BuildManager* BuildManager::Instance() {
    //       if (_instance == nullptr) {
    //           _instance = ObjectUtil::CreateInstance<BuildManager>("BuildManager");
    //           host::Object::DontDestroyOnLoad(_instance->gameObject());
    //       }
    //       return _instance;
    //   }
    //
    // and forgets it in its `OnDestroy`. `T` needs a default constructor.
    template <typename T> static T* CreateInstance(const std::string& name) {
        if (T* existing = host::Object::FindObjectOfType<T>()) {
            return existing;
        }
        return host::Object::Create(name)->AddComponent<T>();
    }

    // --- Cloning -------------------------------------------------------------------------------
    // Assigns the object's name to itself and returns it.
    static host::Object* SetObjectName(host::Object* obj);
    // A copy of the template `obj` (a scene root); absent for an absent template.
    static host::Object* Instantiate(const host::Object* obj);
    // A copy at a world position and rotation.
    static host::Object* Instantiate(const host::Object* obj, host::Vector3 point, float rotation);
    // A copy as the last child of `Target`.
    static host::Object* InstantiateAtTarget(const host::Object* obj, host::Object* Target);

    // --- Resources -----------------------------------------------------------------------------
    // The asset at `resourcePath` in the resource store; absent when there is none.
    template <typename T> static std::shared_ptr<const T> ResourceLoad(std::string_view resourcePath) {
        return host::ResourceStore::Instance().Load<T>(resourcePath);
    }
    // A copy of that asset of the caller's own, to change freely; absent when there is none.
    template <typename T> static std::shared_ptr<T> InstantiateResourceLoad(std::string_view resourcePath) {
        const std::shared_ptr<const T> loaded = ResourceLoad<T>(resourcePath);
        return loaded ? std::make_shared<T>(*loaded) : nullptr;
    }

    // --- Transforms ----------------------------------------------------------------------------
    // Local position (0, 0, 0), local scale (1, 1), no local rotation.
    static void ResetZeroTransform(host::Object* obj);
    // Re-parents under `Parent`, then resets the local transform.
    static void MoveToTransformParent(host::Object* obj, host::Object* Parent);
    // Local position := the target's world position, local rotation := its world rotation.
    static void MoveToTransform(host::Object* obj, const host::Object* target);
    // Local position := `point`, local rotation := `angle`'s z (the scene turns about z only).
    static void MoveToPoint(host::Object* obj, host::Vector3 point, host::Vector3 angle);

    // --- Layers and tags (see `LayerTag`) ------------------------------------------------------
    // The object and its descendants move to `layerNo`, except those whose layer is `exLayerNo`.
    static void SetLayersRecursive(host::Object* obj, int layerNo, int exLayerNo);
    static void SetTagRecursive(host::Object* obj, const std::string& tag);

    // --- Materials (see `Renderer`) --------------------------------------------------------------
    // Material `matIndex` of the renderer: its main colour when `property` is empty, else the named
    // colour property if the material has it. An index outside the material list does nothing.
    static void ChangeMeshRendererColor(Renderer* renderer, int matIndex, host::Color color,
                                        std::string_view property);
    // The same on the renderer's first material.
    static void ChangeMeshRendererColor(Renderer* renderer, host::Color color, std::string_view property);
    // The same for every renderer of the object and its descendants.
    static void ChangeAllMeshRendererColor(host::Object* obj, host::Color color, std::string_view property);
    // Every renderer of the object and its descendants gets `material` in its first slot.
    static void ChangeRendererMaterial(host::Object* obj, const std::shared_ptr<Material>& material);

    // --- Saved-game bytes ----------------------------------------------------------------------
    // Absent for an absent object; otherwise the object's bytes in the record-based binary
    // serialisation format, or the error that prevented them.
    template <NrbfSerializable T>
    static NrbfResult<std::optional<std::vector<std::uint8_t>>> ToByteArray(const T* obj) {
        if (obj == nullptr) {
            return std::optional<std::vector<std::uint8_t>>();
        }
        NrbfResult<std::vector<std::uint8_t>> bytes = Serializer::ToBytes(obj->ToNrbfObject());
        if (!bytes) {
            return bytes.Error();
        }
        return std::optional<std::vector<std::uint8_t>>(std::move(bytes).Value());
    }
    // Absent for absent data; otherwise the `T` the bytes hold, or why they do not hold one
    // (malformed bytes, a record of another class). Nothing is kept from a failed read.
    template <NrbfSerializable T>
    static NrbfResult<std::optional<T>> FromByteArray(const std::optional<std::vector<std::uint8_t>>& data) {
        if (!data) {
            return std::optional<T>();
        }
        NrbfResult<NrbfObject> object = Serializer::FromBytes(T::NrbfSchema(), *data);
        if (!object) {
            return object.Error();
        }
        return std::optional<T>(T::FromNrbfObject(object.Value()));
    }

    // --- Searches by distance --------------------------------------------------------------------
    // The search radius every nearest-element search starts from: nothing farther than
    // sqrt(1000), about 31.6 units, is found.
    static constexpr float SHORT_DISTANCE_START = 1000.0f;

    // The live component of the list nearest to `point`, skipping the one whose object has the
    // identifier `exceptInstaceId`; absent when none lies within the start distance.
    template <typename T>
    static T* GetShortDistancePoint(host::Vector3 point, const std::vector<T*>& gameObjectList,
                                    int exceptInstaceId) {
        T* nearest = nullptr;
        float best = SHORT_DISTANCE_START;
        for (T* element : gameObjectList) {
            if (!IsLive(element) || element->gameObject()->InstanceId() == exceptInstaceId) {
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
    static T* GetShortDistancePoint(host::Vector3 point, const std::vector<Element*>& gameObjects) {
        host::Object* nearest = nullptr;
        float best = SHORT_DISTANCE_START;
        for (Element* element : gameObjects) {
            if (!IsLive(element)) {
                continue;
            }
            host::Object* object = ObjectOf(element);
            const float distance = (object->position() - point).SqrMagnitude();
            if (distance < best) {
                best = distance;
                nearest = object;
            }
        }
        return nearest == nullptr ? nullptr : nearest->GetComponent<T>();
    }
    template <typename T, typename Element>
    static T* GetShortDistanceObject(const host::Object* objTransform,
                                     const std::vector<Element*>& gameObjects) {
        return GetShortDistancePoint<T, Element>(objTransform->position(), gameObjects);
    }
    // The point of the list farthest from `originPoint`; the zero vector for an empty list.
    static host::Vector3 GetLongDistancePoint(host::Vector3 originPoint,
                                              std::span<const host::Vector3> pointList);

    // --- Components ----------------------------------------------------------------------------
    // Every `T` in the object and its descendants, active or not, leaving out those on `obj` itself
    // when `isExcludeParent`.
    template <typename T>
    static std::vector<T*> GetComponentsInRecursive(host::Object* obj, bool isExcludeParent) {
        std::vector<T*> found = obj->GetComponentsInChildren<T>(true);
        if (isExcludeParent) {
            std::erase_if(found, [obj](T* component) { return component->gameObject() == obj; });
        }
        return found;
    }
    // The mean world position of the live components; the zero vector when there are none.
    template <typename T> static host::Vector3 GetCenterPositiom(const std::vector<T*>& components) {
        host::Vector3 sum;
        int count = 0;
        for (T* component : components) {
            if (IsLive(component)) {
                sum += component->gameObject()->position();
                ++count;
            }
        }
        return count == 0 ? host::Vector3::zero() : sum / static_cast<float>(count);
    }

    // --- Points --------------------------------------------------------------------------------
    // (target x, obj y, target z) of the world positions.
    static host::Vector3 GetPointByObjectUp(const host::Object* obj, const host::Object* target);
    static host::Vector3 GetPointGround(host::Vector3 point, float y) { return {point.x, y, point.z}; }
    // Whether `targetPoint` lies to the left of `origin`'s right axis.
    static bool IsLeftPosition(const host::Object* origin, host::Vector3 targetPoint);

    // --- Debugging -----------------------------------------------------------------------------
    // One log line per public fact of the object: name, " : ", value.
    static void ObjectInfoDebug(const host::Object* obj);

private:
    static bool IsLive(const host::Object* object) { return object != nullptr && !object->IsDestroyed(); }
    static bool IsLive(const host::Component* component) {
        return component != nullptr && !component->IsDestroyed() && component->gameObject() != nullptr &&
               !component->gameObject()->IsDestroyed();
    }
    static host::Object* ObjectOf(host::Object* object) { return object; }
    static host::Object* ObjectOf(const host::Component* component) { return component->gameObject(); }
};
