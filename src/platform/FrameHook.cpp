/*
 * Makes, renews and removes the root object whose component runs an owner's callback each frame,
 * with the owner's weak pointer as the handle for all three.
 */
#include "platform/FrameHook.hpp"

#include "host/Application.hpp"
#include "host/Object.hpp"

namespace platform {

std::weak_ptr<host::Object> FrameHook::Attach(std::string name, Callback callback) {
    host::Object* object = host::Object::Create(std::move(name));
    host::Object::DontDestroyOnLoad(object);
    object->AddComponent<FrameHook>(std::move(callback));
    return object->WeakPtr();
}

void FrameHook::Ensure(std::weak_ptr<host::Object>& hook, const std::string& name, const Callback& callback) {
    const std::shared_ptr<host::Object> object = hook.lock();
    // A pointer that still locks is not enough, since others may hold an object already destroyed.
    // Without a current application nothing is attached and the pointer stays unchanged.
    if ((!object || object->IsDestroyed()) && host::Application::HasCurrent()) {
        hook = Attach(name, callback);
    }
}

void FrameHook::Release(std::weak_ptr<host::Object>& hook) {
    if (const std::shared_ptr<host::Object> object = hook.lock()) {
        if (auto* frameHook = object->GetComponent<FrameHook>()) {
            frameHook->_callback = nullptr;
        }
        host::Object::Destroy(object.get());
    }
    hook.reset();
}

void FrameHook::Update() {
    if (_callback) {
        _callback();
    }
}

} // namespace platform
