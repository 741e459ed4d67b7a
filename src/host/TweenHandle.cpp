/*
 * Passes a handle's queries and cancellation to the current application's runner; without an
 * application nothing is active or cancelled.
 */
#include "host/TweenHandle.hpp"

#include "host/Application.hpp"

namespace host {

bool TweenHandle::IsActive() const {
    return Application::HasCurrent() && Application::Current().tweens().IsActive(*this);
}

void TweenHandle::Cancel() const {
    if (Application::HasCurrent()) {
        Application::Current().tweens().Cancel(*this);
    }
}

} // namespace host
