/*
 * Forwards a handle's queries and stops to the current application's scheduler; without one, or
 * when empty, nothing happens.
 */
#include "host/RoutineHandle.hpp"

#include "host/Application.hpp"

namespace host {

bool RoutineHandle::IsRunning() const {
    return !IsEmpty() && Application::HasCurrent() && Application::Current().routines().IsRunning(*this);
}

void RoutineHandle::Stop() const {
    if (!IsEmpty() && Application::HasCurrent()) {
        Application::Current().routines().Stop(*this);
    }
}

} // namespace host
