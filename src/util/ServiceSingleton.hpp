#pragma once

#include "host/Object.hpp"

#include <string>

namespace ObjectUtil {

// How every service singleton is made on first use: the first live `T` on an active object of the
// loaded scene (one placed in the scene, for instance), else a new root object named `name` carrying a
// new `T`. The caller keeps the result as its instance and marks its object to survive scene changes:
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
template <typename T> T* CreateInstance(const std::string& name) {
    if (T* existing = host::Object::FindObjectOfType<T>()) {
        return existing;
    }
    return host::Object::Create(name)->AddComponent<T>();
}

} // namespace ObjectUtil
