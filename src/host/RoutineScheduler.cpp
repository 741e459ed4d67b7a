/*
 * Keeps each started chain in a slot of `_slots` and resumes it until it ends. Start runs the
 * first step through Resume; while a step runs, the awaiters reach SuspendOn, which records in the
 * slot what to resume and when. ResumePass later walks `_order`, tests the waiting chains and
 * calls Resume again. End destroys the frame but leaves the slot listed; Compact drops it from
 * `_order` and frees it once no loop is walking that list.
 */
#include "host/RoutineScheduler.hpp"

#include "host/Component.hpp"
#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"

#include <algorithm>
#include <cassert>

namespace host {

namespace {

// Process-wide, so that a handle never matches a routine of a later application either.
std::uint64_t nextSerial = 1;

const char* WaitName(Wait::Kind kind) {
    switch (kind) {
    case Wait::Kind::NextFrame:
        return "next frame";
    case Wait::Kind::EndOfFrame:
        return "end of frame";
    case Wait::Kind::Seconds:
        return "seconds";
    case Wait::Kind::SecondsRealtime:
        return "seconds (real time)";
    case Wait::Kind::Until:
        return "until";
    case Wait::Kind::While:
        return "while";
    }
    return "";
}

} // namespace

RoutineScheduler::RoutineScheduler() {
    // Enough for the game's routines without growing in the first frames.
    _slots.reserve(256);
    _order.reserve(256);
    _free.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, const char* name) {
    if (routine.IsDone()) {
        Debug::LogWarning(std::string("StartCoroutine: the routine is empty or has already ended: ") +
                          (name ? name : "(unnamed)"));
        return {};
    }
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    slot.leaf = routine.handle();
    slot.routine = std::move(routine);
    slot.owner = owner;
    // Only the pointer is kept, and Describe reads it later, so the characters must outlive the
    // routine.
    slot.name = name;
    // A reused slot gets a new serial: a handle to slot 3 with serial 7 no longer matches once the
    // slot holds serial 12.
    slot.serial = nextSerial++;
    slot.wait = nullptr;
    slot.running = 0;
    slot.stopRequested = false;
    slot.ended = false;
    _order.push_back(index);
    // Made before the first step, which may start routines and reallocate `_slots`, leaving `slot`
    // dangling. That step may also end the routine, so the returned handle can already be inert.
    const RoutineHandle handle(index, slot.serial);
    Resume(index);
    Compact();
    return handle;
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    if (handle.IsEmpty() || handle.slot() >= _slots.size()) {
        return false;
    }
    const Slot& slot = _slots[handle.slot()];
    return slot.serial == handle.serial() && !slot.ended && !slot.stopRequested;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Slot& slot = _slots[handle.slot()];
    if (slot.running > 0) {
        // Its frame is on the stack: the chain ends once control is back here.
        slot.stopRequested = true;
        return;
    }
    End(handle.slot());
    Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Above zero, this keeps the Compact inside Stop from shifting `_order` under the loop.
    ++_iterating;
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _order[i];
        if (!_slots[index].ended && _slots[index].owner == owner) {
            Stop(RoutineHandle(index, _slots[index].serial));
        }
    }
    --_iterating;
    Compact();
}

void RoutineScheduler::StopEverything() {
    ++_iterating;
    // The size is read anew each turn, so routines started by the destructors of stopped frames
    // are stopped too; StopAll fixes its count and leaves those alone.
    for (std::size_t i = 0; i < _order.size(); ++i) {
        const std::uint32_t index = _order[i];
        if (!_slots[index].ended) {
            Stop(RoutineHandle(index, _slots[index].serial));
        }
    }
    --_iterating;
    Compact();
}

void RoutineScheduler::Resume(std::uint32_t index) {
    // Resumes nest when a step starts another routine; the outer chain's slot is restored
    // afterwards so that its own waits are recorded there.
    const std::uint32_t previous = _runningSlot;
    _runningSlot = index;
    ++_slots[index].running;
    // The old wait lies in the frame that is about to run on and would dangle; SuspendOn sets a
    // new one if the chain waits again.
    _slots[index].wait = nullptr;
    std::coroutine_handle<> leaf = _slots[index].leaf;
    leaf.resume();
    // The table may have grown while the routine ran: no references across the resume.
    --_slots[index].running;
    _runningSlot = previous;
    // Control comes back when the chain waits, when its started routine has returned, or when a
    // stop request kept a child from starting. A chain asked to stop ends here even if it has just
    // begun a new wait.
    if (_slots[index].running == 0 && (_slots[index].routine.IsDone() || _slots[index].stopRequested)) {
        End(index);
    }
}

void RoutineScheduler::End(std::uint32_t index) {
    Slot& slot = _slots[index];
    // Marked first, so that a destructor calling Stop or IsRunning for this routine finds it
    // already ended.
    slot.ended = true;
    slot.wait = nullptr;
    slot.owner = nullptr;
    slot.leaf = {};
    ++_endedInOrder;
    // Moved out first: destroying the frame runs its locals' destructors, which may start or stop
    // routines and grow the table.
    Routine finished = std::move(slot.routine);
}

void RoutineScheduler::Compact() {
    if (_iterating > 0 || _endedInOrder == 0) {
        return;
    }
    // The rest stay in start order: {4, 7, 2} with 7 ended becomes {4, 2}, and the next Start
    // takes slot 7.
    std::erase_if(_order, [this](std::uint32_t index) {
        if (_slots[index].ended) {
            _free.push_back(index);
            return true;
        }
        return false;
    });
    _endedInOrder = 0;
}

void RoutineScheduler::SuspendOn(std::coroutine_handle<> leaf, const Wait& wait) {
    assert(_runningSlot != UINT32_MAX && "routines are resumed by the scheduler only");
    Slot& slot = _slots[_runningSlot];
    slot.leaf = leaf;
    slot.wait = &wait;
    slot.waitKind = wait.kind();
    slot.suspendedFrame = Time::frameCount();
    slot.suspendedPhase = _phase;
    if (wait.kind() == Wait::Kind::Seconds) {
        // Fixed when the wait begins: 0.5 seconds from time 10.0 gives 10.5.
        slot.deadline = Time::timeAsDouble() + wait.seconds();
    } else if (wait.kind() == Wait::Kind::SecondsRealtime) {
        slot.deadline = Time::unscaledTimeAsDouble() + wait.seconds();
    }
}

bool RoutineScheduler::IsRunningChainStopping() const {
    return _runningSlot != UINT32_MAX && _slots[_runningSlot].stopRequested;
}

bool RoutineScheduler::IsDue(const Slot& slot) const {
    // Keeps even a zero-second wait or an already true condition from ending in the frame it
    // began: begun in frame 8, it is due in frame 9 at the earliest.
    if (slot.suspendedFrame >= Time::frameCount()) {
        return false;
    }
    switch (slot.waitKind) {
    case Wait::Kind::NextFrame:
        return true;
    case Wait::Kind::EndOfFrame:
        return false;
    case Wait::Kind::Seconds:
        return Time::timeAsDouble() + Wait::TIME_EPSILON >= slot.deadline;
    case Wait::Kind::SecondsRealtime:
        return Time::unscaledTimeAsDouble() + Wait::TIME_EPSILON >= slot.deadline;
    case Wait::Kind::Until:
        // Without a predicate the wait counts as over, here and for While.
        return !slot.wait->predicate() || slot.wait->predicate()();
    case Wait::Kind::While:
        return !slot.wait->predicate() || !slot.wait->predicate()();
    }
    return false;
}

void RoutineScheduler::ResumeWaiting() {
    ResumePass(&RoutineScheduler::IsDue);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumePass(&RoutineScheduler::IsDueAtEndOfFrame);
}

// Has no frame check, so a wait begun earlier in a frame can end in that same frame; one begun
// during the end-of-frame pass is held back by the phase test in ResumePass.
bool RoutineScheduler::IsDueAtEndOfFrame(const Slot& slot) const {
    return slot.waitKind == Wait::Kind::EndOfFrame;
}

void RoutineScheduler::ResumePass(bool (RoutineScheduler::*isDue)(const Slot&) const) {
    ++_phase;
    ++_iterating;
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _order[i];
        const Slot& slot = _slots[index];
        // A chain that started waiting during this pass waits for the next one.
        if (slot.ended || slot.running > 0 || slot.stopRequested || slot.wait == nullptr ||
            slot.suspendedPhase >= _phase) {
            continue;
        }
        if ((this->*isDue)(slot)) {
            Resume(index);
        }
    }
    --_iterating;
    Compact();
}

std::vector<std::string> RoutineScheduler::Describe() const {
    std::vector<std::string> lines;
    for (const std::uint32_t index : _order) {
        const Slot& slot = _slots[index];
        if (slot.ended) {
            continue;
        }
        std::string line = slot.name ? slot.name : "(unnamed)";
        if (slot.owner != nullptr && slot.owner->gameObject() != nullptr) {
            line += " on " + slot.owner->gameObject()->Path();
        }
        // No wait is recorded while a chain is running, as when a routine itself asks for this
        // list.
        if (slot.wait != nullptr) {
            line += std::string(", waiting for ") + WaitName(slot.waitKind);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace host
