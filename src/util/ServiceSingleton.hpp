#pragma once

#include "host/Component.hpp"
#include "host/Object.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

namespace ObjectUtil {

// How every service singleton is made on first use: the first live `T` on an active object of the
// loaded scene (one placed in the scene, for instance), else a new root object named `name` carrying a
// new `T`. `ServiceSingleton` keeps the result as its instance and marks its object to survive scene
// changes. `T` needs a default constructor.
template <typename T> T* CreateInstance(const std::string& name) {
    if (T* existing = host::Object::FindObjectOfType<T>()) {
        return existing;
    }
    return host::Object::Create(name)->AddComponent<T>();
}

} // namespace ObjectUtil

// The name of a service singleton's scene object, its class name, given as a template argument.
template <std::size_t N> struct SingletonName {
    constexpr SingletonName(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

// The form of every service singleton: `class BuildManager : public ServiceSingleton<BuildManager,
// "BuildManager">`.
//
// Lifecycle contract: `Instance()` makes or takes the one `T` on first use (`CreateInstance` under
// `NAME`), marks its object to survive scene changes and keeps it until it is destroyed; later calls
// return the same one. `ExistingInstance()` answers without making one or searching the scene: null
// before the first `Instance()` and after the destruction. A `T` with an `OnDestroy` of its own calls
// this one from it. Main loop only.
template <typename T, SingletonName NAME> class ServiceSingleton : public host::Component {
public:
    static T* Instance() {
        if (_instance == nullptr) {
            _instance = ObjectUtil::CreateInstance<T>(NAME.value);
            host::Object::DontDestroyOnLoad(_instance->gameObject());
        }
        return _instance;
    }
    static T* ExistingInstance() { return _instance; }

protected:
    void OnDestroy() override {
        if (_instance == this) {
            _instance = nullptr;
        }
    }

private:
    static inline T* _instance = nullptr;
};
