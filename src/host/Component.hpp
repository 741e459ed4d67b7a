#pragma once

#include "host/RoutineHandle.hpp"

#include <memory>

namespace host {

class CloneMap;
class Object;
class Routine;

// The base of every behaviour attached to a scene object.
//
// Lifecycle contract (hooks run on the main loop, in this order):
// - `Awake`: once, when the component exists and its object is first active in the hierarchy (after a
//   scene build or an `Instantiate` has finished, so that every sibling component and child exists).
// - `OnEnable`: right after `Awake`, and each time the component becomes enabled while its object is
//   active in the hierarchy (or its object becomes active while the component is enabled).
// - `Start`: once, just before the first `Update` of the component, in the update phase of the first
//   frame in which it is active and enabled.
// - `Update`: every frame while active and enabled, in creation order.
// - `OnDisable`: each time it stops being active and enabled, and before `OnDestroy`.
// - `OnDestroy`: once, at the end of the frame in which it or its object was destroyed; only for a
//   component that was awoken.
// Hooks must not delete objects or components directly (use `Object::Destroy`), must not block, and
// must not assume other objects' hooks ran before theirs unless the order above says so.
//
// Routines started by a component belong to it: they stop when it is destroyed, and not when it is
// disabled or deactivated.
//
// Copying: `Object::Instantiate` copies a component with its copy constructor when it has one; the
// base part of the copy starts fresh (no routines, not awoken). A component holding pointers into its
// own subtree overrides `RemapReferences` to point the copy at the copied objects.
class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    Object* gameObject() const { return _gameObject; }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awoken, not destroyed and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyMarked; }

    template <typename T> T* GetComponent() const;

    // Runs the routine's first step at once, up to its first wait, then leaves it to the scheduler.
    // `name` (a literal, kept by pointer) shows in the console's list of running routines. A component
    // already destroyed refuses with a warning and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine, const char* name = nullptr);
    // Stops the routine and its awaited children; an ended or empty handle does nothing. A routine
    // may stop itself: its frame is destroyed once control is back in the scheduler.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    Component() = default;
    // For `Object::Instantiate`: copies the enabled flag only.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called on a copy made by `Object::Instantiate`, after the whole subtree was copied and before
    // `Awake`.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

private:
    friend class Object;
    friend class SceneManager;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    Object* _gameObject = nullptr;
    Cloner _cloner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    // Whether `OnEnable` ran without a matching `OnDisable` yet.
    bool _live = false;
    bool _destroyMarked = false;
};

} // namespace host

#include "host/Object.hpp"

namespace host {

template <typename T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

} // namespace host
