#pragma once

#include "host/Coroutine.hpp"
#include <functional>

namespace host {

// What a routine waits for; `co_await` one inside a `Routine`. A wait is a plain value: a shared one
// (a field or a constant) can be awaited again and again, and each `co_await` starts a fresh wait.
//
//   WaitForNextFrame()          the update phase of the next frame
//   WaitForEndOfFrame()         the end of this frame (after rendering); from the end-of-frame phase
//                               itself, the end of the next frame
//   WaitForSeconds(s)           s seconds of scaled time, at least one frame
//   WaitForSecondsRealtime(s)   s seconds of unscaled time, at least one frame
//   WaitUntil(predicate)        the first update phase, from the next frame on, where it holds
//   WaitWhile(predicate)        the first update phase, from the next frame on, where it fails
//
// Time waits compare the elapsed time (a double sum of frame deltas) with a tolerance of
// `Wait::TIME_EPSILON`, so that a 0.5 s wait at 60 Hz ends on frame 30 and not 31 whatever rounding
// the sum went through.
class Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, While };

    static constexpr double TIME_EPSILON = 1e-6;

    Wait(Kind kind, double seconds, std::function<bool()> predicate)
        : _kind(kind), _seconds(seconds), _predicate(std::move(predicate)) {}

    Kind kind() const { return _kind; }
    double seconds() const { return _seconds; }
    const std::function<bool()>& predicate() const { return _predicate; }

private:
    Kind _kind;
    double _seconds;
    std::function<bool()> _predicate;
};

inline Wait WaitForNextFrame() {
    return Wait(Wait::Kind::NextFrame, 0.0, {});
}
inline Wait WaitForEndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame, 0.0, {});
}
inline Wait WaitForSeconds(double seconds) {
    return Wait(Wait::Kind::Seconds, seconds, {});
}
inline Wait WaitForSecondsRealtime(double seconds) {
    return Wait(Wait::Kind::SecondsRealtime, seconds, {});
}
inline Wait WaitUntil(std::function<bool()> predicate) {
    return Wait(Wait::Kind::Until, 0.0, std::move(predicate));
}
inline Wait WaitWhile(std::function<bool()> predicate) {
    return Wait(Wait::Kind::While, 0.0, std::move(predicate));
}

} // namespace host
