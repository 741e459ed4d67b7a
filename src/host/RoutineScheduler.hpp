#pragma once

#include "host/Routine.hpp"
#include "host/RoutineHandle.hpp"
#include "host/Wait.hpp"

#include "host/Coroutine.hpp"
#include <cstdint>
#include <string>
#include <vector>

namespace host {

class Component;

// Runs the started routines: each is a chain (the started routine and the children it awaits), owned
// by a component, suspended on at most one wait at a time.
//
// Frame contract: `ResumeWaiting` runs in the routine phase of a frame and resumes, in start order,
// every chain whose wait is over; `ResumeEndOfFrame` runs after rendering and resumes the chains
// waiting for the end of the frame. A chain started or re-suspended during a phase is looked at from
// the next phase on (changes during an iteration take effect after it).
//
// Storage is reused: starting and finishing routines allocates nothing beyond the coroutine frames
// once the tables have grown to the largest number of routines alive at once.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine, const char* name);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    // Stops every routine (shutdown).
    void StopEverything();
    bool IsRunning(const RoutineHandle& handle) const;

    void ResumeWaiting();
    void ResumeEndOfFrame();

    std::size_t RunningCount() const { return _order.size() - _endedInOrder; }
    // One line per running routine, in start order: its name ("(unnamed)" without one), the owner's
    // scene path and what it waits for. For the debug console.
    std::vector<std::string> Describe() const;

    // Called by the awaiters of `Routine` while a chain runs.
    void SuspendOn(std::coroutine_handle<> leaf, const Wait& wait);
    // Whether the running chain was asked to stop; it then runs nothing more.
    bool IsRunningChainStopping() const;

private:
    struct Slot {
        Routine routine;
        std::coroutine_handle<> leaf;
        Component* owner = nullptr;
        const char* name = nullptr;
        std::uint64_t serial = 0;
        Wait::Kind waitKind = Wait::Kind::NextFrame;
        // The wait object lives in the suspended coroutine frame until the chain resumes.
        const Wait* wait = nullptr;
        double deadline = 0.0;
        std::uint64_t suspendedFrame = 0;
        std::uint64_t suspendedPhase = 0;
        int running = 0;
        bool stopRequested = false;
        bool ended = true;
    };

    void Resume(std::uint32_t index);
    void End(std::uint32_t index);
    bool IsDue(const Slot& slot) const;
    bool IsDueAtEndOfFrame(const Slot& slot) const;
    // One pass in start order over the chains waiting since before it, resuming those `isDue` takes.
    void ResumePass(bool (RoutineScheduler::*isDue)(const Slot&) const);
    void Compact();

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _order;
    std::size_t _endedInOrder = 0;
    std::uint32_t _runningSlot = UINT32_MAX;
    std::uint64_t _phase = 1;
    int _iterating = 0;
};

} // namespace host
