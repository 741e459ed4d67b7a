#include "host/Routine.hpp"

#include "host/Application.hpp"

namespace host {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // Destroying a suspended frame also destroys the child routine it awaits (a local of the frame).
    if (_handle) {
        _handle.destroy();
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    const std::coroutine_handle<> continuation = finished.promise().continuation;
    return continuation ? continuation : std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> waiting) {
    Application::Current().routines().SuspendOn(waiting, wait);
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    if (Application::Current().routines().IsRunningChainStopping()) {
        // Back to the scheduler, which ends the chain; the child never runs.
        return std::noop_coroutine();
    }
    child.promise().continuation = parent;
    return child;
}

} // namespace host
