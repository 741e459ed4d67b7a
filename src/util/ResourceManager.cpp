#include "util/ResourceManager.hpp"

#include "host/Debug.hpp"
#include "util/ObjectUtil.hpp"

std::string ResourceManager::FullPath(ResourceType type, std::string_view path) const {
    const auto index = static_cast<std::size_t>(type);
    // A negative type would turn into a huge index, so one comparison catches both ends.
    if (index >= resourceTypeNameArray.size()) {
        host::Debug::LogError("No resource folder for resource type " +
                              std::to_string(static_cast<int>(type)));
        return {};
    }
    return resourceTypeNameArray[index] + "/" + std::string(path);
}

void ResourceManager::Park(host::Object* returnUnit) {
    ObjectUtil::MoveToTransformParent(returnUnit, gameObject());
    returnUnit->SetActive(false);
}

void ResourceManager::ReleaseUnit(int unitNo, host::Object* returnUnit) {
    if (returnUnit == nullptr) {
        return;
    }
    _unitObjectPool.ReleaseObject(unitNo, returnUnit);
    Park(returnUnit);
}

void ResourceManager::ReleaseResource(ResourcePoolType type, host::Object* returnUnit) {
    if (returnUnit == nullptr) {
        return;
    }
    // Filed under `type`, the key a later lookup must use.
    _resourcePool.ReleaseObject(type, returnUnit);
    Park(returnUnit);
}
