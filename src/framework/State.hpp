#pragma once

#include "host/Component.hpp"
#include "host/Routine.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

// The base of every screen and popup: a component on the root object of that screen, driven by the
// state manager (`StateManager`).
//
// Lifecycle contract. The manager calls the operations below; the routine ones it runs as part of its
// own transition and waits for, so a state must let them end (each base waits one frame):
//   OnInitialize   once, during the manager's start-up; the object is inactive (the start state's is
//                  active)
//   OnLoad(args)   each time the state is opened or pushed, before it is shown; the base stores `args`
//                  (the very map, possibly absent). An override runs the base first and then reads its
//                  parameters.
//   OnEnter        after loading, once the loading screen has gone
//   OnExit         when the state is popped (not when an open or a forced push removes it)
//   OnUnload       when the state leaves the stack; the base drops `args` (the map itself is untouched)
//                  and stops every routine the state started
//   OnUpdate       every frame while the state is on top and no transition runs; the base turns the
//                  back key into `OnBack`
//   OnPause        at once, when another state is pushed over it with a plain push
//   OnResume       when it is on top again after a pop
//   OnBack         from `OnUpdate` and popup buttons; the base pops this state by name, without the
//                  loading screen, and ignores a refusal
//   OnAppPause / OnAppResume  the application lost / regained focus while this state is on top and no
//                  transition runs
// A state changes the stack only through the manager's requests, never from its own hooks' return.
// The manager activates the state's object while the state is in the stack and deactivates it after.
// Routines are member functions taking their inputs by value (see `host::Routine`).
class State : public host::Component {
public:
    using ParamMap = std::map<std::string, std::any>;
    // The parameter map is shared by reference: whoever opens a state with a map sees every later
    // `SetParam` of that state, and the other way round.
    using Params = std::shared_ptr<ParamMap>;

    // --- Overridable operations, in slot order -------------------------------------------------
    virtual host::Routine OnInitialize();
    virtual host::Routine OnLoad(Params args);
    virtual host::Routine OnEnter();
    virtual host::Routine OnExit();
    virtual host::Routine OnUnload();
    virtual void OnUpdate();
    virtual void OnPause() {}
    virtual host::Routine OnResume();
    virtual void OnBack();
    virtual void OnAppPause() {}
    virtual void OnAppResume() {}
    // The name the manager registers and finds the state by; the base has none.
    virtual std::string stateName() const { return {}; }

    // --- Parameters and place in the stack ----------------------------------------------------
    const Params& args() const { return _args; }
    // In the manager's stack with at least one state below it.
    bool isStacked() const;
    // The manager's top state is this very object.
    bool isTopped() const;
    bool isPaused() const { return isStacked() && !isTopped(); }

    // The parameter `key` if its stored type is exactly `T`; otherwise `defaultValue`. A missing map,
    // a missing key and a stored value of another type each log one warning; an empty stored value
    // (no value, a null pointer, an empty callback) gives `defaultValue` silently. No conversion is
    // made: an int stored is not returned as an int64_t, nor a derived type as its base.
    template <typename T> T GetParam(const std::string& key, T defaultValue) const {
        if (!_args) {
            WarnNoParameters();
            return defaultValue;
        }
        const auto found = _args->find(key);
        if (found == _args->end()) {
            WarnMissingKey(key);
            return defaultValue;
        }
        if constexpr (IsNullable<T>) {
            (void)nullableRegistered<T>;
        }
        const std::any& value = found->second;
        if (IsEmptyValue(value)) {
            return defaultValue;
        }
        const T* stored = std::any_cast<T>(&value);
        if (stored == nullptr) {
            WarnTypeMismatch(key, value.type(), typeid(T));
            return defaultValue;
        }
        if constexpr (IsNullable<T>) {
            if (*stored == nullptr) {
                return defaultValue;
            }
        }
        return *stored;
    }

    // Stores `value` under `key`, making the map first when the state has none. A text literal is
    // stored as a std::string, the type every reader asks for.
    template <typename T> void SetParam(const std::string& key, T value) {
        if constexpr (IsNullable<T>) {
            (void)nullableRegistered<T>;
        }
        if constexpr (std::is_convertible_v<T, const char*>) {
            SetParamValue(key, std::any(std::string(value)));
        } else {
            SetParamValue(key, std::any(std::move(value)));
        }
    }

    // The scratch text the parameter warnings are composed in; emptied before each warning. Main loop
    // only, never kept across a wait.
    static std::string stringBuilder;

    // The readable full name of a type ("long", "std::function<void ()>").
    static std::string TypeName(const std::type_info& type);

protected:
    State() = default;

private:
    // The kinds of value that can hold "nothing": pointers, shared pointers and callbacks.
    template <typename T> struct NullableKind : std::is_pointer<T> {};
    template <typename U> struct NullableKind<std::shared_ptr<U>> : std::true_type {};
    template <typename F> struct NullableKind<std::function<F>> : std::true_type {};
    template <typename T> static constexpr bool IsNullable = NullableKind<T>::value;

    // A stored value that means "nothing", whatever type is asked for: no value, a null pointer or an
    // empty callback of any type the game reads or writes as a parameter.
    static bool IsEmptyValue(const std::any& value);

    // Tells whether a stored value of one nullable type holds nothing. Every nullable type named in a
    // `GetParam` or `SetParam` registers its probe before `main`, so that an empty value stored
    // straight into a shared map is known for empty whichever type a reader asks for.
    using EmptinessProbe = bool (*)(const std::any& value);
    static bool RegisterNullable(const std::type_info& type, EmptinessProbe probe);
    template <typename T> static bool IsEmptyAs(const std::any& value) {
        const T* stored = std::any_cast<T>(&value);
        return stored != nullptr && *stored == nullptr;
    }
    template <typename T>
    static inline const bool nullableRegistered = RegisterNullable(typeid(T), &IsEmptyAs<T>);

    void SetParamValue(const std::string& key, std::any value);
    void WarnNoParameters() const;
    void WarnMissingKey(const std::string& key) const;
    void WarnTypeMismatch(const std::string& key, const std::type_info& stored,
                          const std::type_info& requested) const;

    Params _args;
};
