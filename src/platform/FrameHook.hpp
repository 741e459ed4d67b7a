#pragma once

#include "host/Component.hpp"

#include <functional>
#include <memory>
#include <string>

namespace host {
class Object;
}

namespace platform {

// Gives a desktop stand-in a step on the main loop: a component on its own surviving root object that
// runs one callback in every frame's update phase.
//
// Lifecycle: made by `Attach`; the owner keeps the returned weak pointer, and before it goes away calls
// `Release`, which clears the callback (so it never runs on a dead owner) and destroys the object. The
// object dies with the application as well; the owner then attaches a new one when it next needs it.
class FrameHook : public host::Component {
public:
    using Callback = std::function<void()>;

    explicit FrameHook(Callback callback) : _callback(std::move(callback)) {}

    // A new root object `name` with a hook running `callback`; it survives scene changes.
    static std::weak_ptr<host::Object> Attach(std::string name, Callback callback);
    // Whether `hook` is still alive, attaching a new one when it is not.
    static void Ensure(std::weak_ptr<host::Object>& hook, const std::string& name, const Callback& callback);
    static void Release(std::weak_ptr<host::Object>& hook);

protected:
    void Update() override;

private:
    Callback _callback;
};

} // namespace platform
