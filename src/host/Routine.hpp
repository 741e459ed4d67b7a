#pragma once

#include "host/Wait.hpp"

#include "host/Coroutine.hpp"
#include <exception>
#include <utility>

namespace host {

// A routine: a resumable sequence of steps, written as a C++20 coroutine returning `Routine`.
//
//   Routine Popup::ProcessOpen(float popTime) {
//       co_await WaitForSeconds(0.1);
//       ...
//       co_await ProcessChild();   // runs the child at once; resumes here in the frame it ends
//   }
//
// A `Routine` is move-only and owns its coroutine frame. It does nothing until it is started with
// `Component::StartCoroutine` (whose call runs its first step) or awaited by a running routine.
// Only waits (`Wait`) and other routines can be awaited.
//
// Pitfall: a coroutine lambda's captures and reference parameters dangle after the first suspension.
// Write routines as member functions taking their inputs by value.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Resumes the awaiting routine, if any, the moment this one returns: no frame is lost.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    // Hands a wait to the scheduler, which resumes the routine when the wait is over.
    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting);
        void await_resume() const noexcept {}
    };

    // Starts the child at once (symmetric transfer); the child's end resumes the parent.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Nothing is thrown across subsystems: an exception escaping a routine is a programmer error.
        void unhandled_exception() noexcept { std::terminate(); }

        WaitAwaiter await_transform(Wait wait) { return WaitAwaiter{std::move(wait)}; }
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{child._handle}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Holds a coroutine frame.
    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }
    Handle handle() const { return _handle; }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

} // namespace host
