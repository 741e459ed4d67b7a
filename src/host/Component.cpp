/*
 * Pairs a component's enable and disable hooks with its actual state, and passes its routines to
 * the current application's scheduler with the component as their owner.
 */
#include "host/Component.hpp"

#include "host/Application.hpp"
#include "host/Debug.hpp"
#include "host/Routine.hpp"

namespace host {

Component::Component(const Component& other) : _enabled(other._enabled) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Before `Awake`, or once marked destroyed, only the flag changes and no hook runs.
    if (!_awoken || _destroyMarked) {
        return;
    }
    if (enabled && !_live && _gameObject->activeInHierarchy()) {
        // Set before the hook runs, so that an `OnEnable` calling `SetEnabled(false)` finds the
        // component live and gets its matching `OnDisable`.
        _live = true;
        OnEnable();
    } else if (!enabled && _live) {
        _live = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _awoken && !_destroyMarked && _gameObject->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine, const char* name) {
    if (_destroyMarked) {
        Debug::LogWarning(std::string("StartCoroutine refused on a destroyed component: ") +
                              (name ? name : "(unnamed)"),
                          _gameObject->name());
        return {};
    }
    return Application::Current().routines().Start(this, std::move(routine), name);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    Application::Current().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Application::Current().routines().StopAll(this);
}

} // namespace host
