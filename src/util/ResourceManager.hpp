#pragma once

#include "host/Component.hpp"
#include "host/Debug.hpp"
#include "host/Routine.hpp"
#include "host/Vector3.hpp"
#include "host/Wait.hpp"
#include "util/ObjectCloning.hpp"
#include "util/ObjectPool.hpp"
#include "util/PrefabInfo.hpp"
#include "util/ResourceLoading.hpp"
#include "util/ResourcePoolType.hpp"
#include "util/ResourceType.hpp"
#include "util/ServiceSingleton.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Loads resources by kind and keeps two pools of reusable objects: units keyed by their template's
// number and other resources keyed by pool type.
//
// Lifecycle contract: one per process, made on first use of `Instance()` (under the name
// "ResourceManager") and surviving scene changes. Released objects are parked, inactive, under the
// manager's own object. Its routines belong to the manager and end with it.
class ResourceManager : public ServiceSingleton<ResourceManager, "ResourceManager"> {
public:
    template <typename T> using Callback = std::function<void(T*)>;

    // The resource-store folder of each resource kind.
    const std::array<std::string, 3> resourceTypeNameArray{"Prefabs", "Textures", "Sounds"};

    // The asset at "<folder of type>/<path>"; absent when there is none or `type` names no folder.
    template <typename T> std::shared_ptr<const T> ResourceLoad(ResourceType type, const std::string& path) {
        host::Debug::Log("LoadResource : " + path);
        const std::string full = FullPath(type, path);
        return full.empty() ? nullptr : ObjectUtil::ResourceLoad<T>(full);
    }

    // Starts loading a copy of the asset at "<folder of type>/<path>" for `callback` (if given).
    template <typename T>
    void InstantiateResource(ResourceType type, const std::string& path,
                             std::function<void(std::shared_ptr<T>)> callback) {
        const std::string full = FullPath(type, path);
        host::Debug::Log("InstantiateResource : " + full);
        StartCoroutine(ProcessInstantiateResource<T>(full, std::move(callback)),
                       "ResourceManager.InstantiateResource");
    }

    // Copies the template and hands the copy's `T` to `callback`, then waits one frame.
    template <typename T> host::Routine CreateResource(const host::Object* prefab, Callback<T> callback) {
        host::Object* copy = ObjectUtil::Instantiate(prefab);
        if (callback && copy != nullptr) {
            callback(copy->GetComponent<T>());
        }
        co_await host::WaitForNextFrame();
    }
    // The same at a world position and rotation; the callback is optional.
    template <typename T>
    host::Routine CreateResource(const host::Object* prefab, host::Vector3 point, float rotation,
                                 Callback<T> callback = nullptr) {
        host::Object* copy = ObjectUtil::Instantiate(prefab, point, rotation);
        if (callback && copy != nullptr) {
            callback(copy->GetComponent<T>());
        }
        co_await host::WaitForNextFrame();
    }

    // A pooled unit of the template's number for `callback` (left inactive), or a new copy.
    template <typename T> void GetUnit(const PrefabInfo& unitPrefabInfo, Callback<T> callback) {
        host::Object* pooled = _unitObjectPool.GetObject(unitPrefabInfo.no);
        if (pooled == nullptr) {
            StartCoroutine(CreateResource<T>(unitPrefabInfo.prefab, std::move(callback)),
                           "ResourceManager.GetUnit");
        } else if (callback) {
            callback(pooled->GetComponent<T>());
        }
    }

    // A pooled object of the pool type for `callback`, activated after it, or a new copy.
    template <typename T>
    void GetResource(ResourcePoolType type, const host::Object* prefab, Callback<T> callback) {
        host::Object* pooled = _resourcePool.GetObject(type);
        if (pooled == nullptr) {
            StartCoroutine(CreateResource<T>(prefab, std::move(callback)), "ResourceManager.GetResource");
            return;
        }
        if (callback) {
            callback(pooled->GetComponent<T>());
        }
        pooled->SetActive(true);
    }

    void ReleaseUnit(int unitNo, host::Object* returnUnit);
    void ReleaseResource(ResourcePoolType type, host::Object* returnUnit);

    std::size_t UnitCount(int unitNo) { return _unitObjectPool.GetObjectCount(unitNo); }
    std::size_t ResourceCount(ResourcePoolType type) { return _resourcePool.GetObjectCount(type); }

private:
    // "<folder>/<path>", or empty (with an error line) when `type` names no folder.
    std::string FullPath(ResourceType type, std::string_view path) const;
    // Parks the object under the manager, inactive.
    void Park(host::Object* returnUnit);

    template <typename T>
    host::Routine ProcessInstantiateResource(std::string fullPath,
                                             std::function<void(std::shared_ptr<T>)> callback) {
        std::shared_ptr<T> copy = ObjectUtil::InstantiateResourceLoad<T>(fullPath);
        if (callback) {
            callback(std::move(copy));
        }
        co_await host::WaitForNextFrame();
    }

    ObjectPool<int> _unitObjectPool;
    ObjectPool<ResourcePoolType> _resourcePool;
};
