#pragma once

#include <any>
#include <type_traits>
#include <vector>

// A bus listener: a callback that takes an array of values of any type.
//
// Two callbacks are equal when they call the same method on the same target object, which is what
// lets a listener leave the bus with a callback built afresh from the same method. So a callback is
// not a free-form closure: it is made from a member function known at compile time and the object it
// is called on (`ActionParams::Of<&AudioCtrl::OnVolumeCtrl>(this)`), or from a plain function
// (`ActionParams::Of<&OnVolume>()`). The target is not owned; a target leaves the bus before it dies
// (`BaseObject` does this for every component).
class ActionParams {
public:
    using Args = std::vector<std::any>;

    ActionParams() = default;

    template <auto Method, typename Target> static ActionParams Of(Target* target) {
        static_assert(std::is_member_function_pointer_v<decltype(Method)>,
                      "ActionParams::Of<&Class::Method>(target) takes a member function");
        return ActionParams(target, &Identity<Method>, [](void* self, const Args& args) {
            (static_cast<Target*>(self)->*Method)(args);
        });
    }

    template <auto Function> static ActionParams Of() {
        return ActionParams(nullptr, &Identity<Function>, [](void*, const Args& args) { Function(args); });
    }

    // An empty callback calls nothing and equals only another empty one.
    bool IsEmpty() const { return _call == nullptr; }

    void operator()(const Args& args) const {
        if (_call != nullptr) {
            _call(_target, args);
        }
    }

    friend bool operator==(const ActionParams& a, const ActionParams& b) {
        return a._target == b._target && a._method == b._method;
    }

private:
    using Call = void (*)(void* target, const Args& args);

    // One object per method: its address identifies the method. The address of a variable is unique,
    // unlike the address of a generated function, which a linker may fold with an identical one.
    template <auto Method> static inline const char Identity = 0;

    ActionParams(void* target, const void* method, Call call)
        : _target(target), _method(method), _call(call) {}

    void* _target = nullptr;
    const void* _method = nullptr;
    Call _call = nullptr;
};
