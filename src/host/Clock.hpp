#pragma once

namespace host {

// The source of time for the frame loop. The game never reads the system clock: the application asks
// its clock once per frame and derives every frame time from that.
//
// Drift: the application sums frame deltas in doubles and the waits and tweens compare elapsed time
// with a tolerance of 1e-6 s (`Wait::TIME_EPSILON`), so a 0.5 s wait stepped at 1/60 s ends on frame 30
// exactly, never one frame late because a float sum came out at 0.49999.
//
// Contract: `Now` is read once when the application is made and then once per frame, after the input
// poll and before the frame's updates; it must not block, and must not go back in time.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary origin; never decreasing.
    virtual double Now() const = 0;
};

} // namespace host
