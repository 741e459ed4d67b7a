/*
 * Keeps the shared frame clock: Reset restores the start values and Advance moves every total on
 * by one frame.
 */
#include "host/Time.hpp"

namespace host {

void Time::Reset() {
    _deltaTime = 0.0;
    _unscaledDeltaTime = 0.0;
    _time = 0.0;
    _unscaledTime = 0.0;
    _realtimeSinceStartup = 0.0;
    _timeScale = 1.0f;
    _frameCount = 0;
}

void Time::Advance(double unscaledDelta, double realtime) {
    // With a time scale of 0.5, a delta of 0.25 becomes 0.1 unscaled and 0.05 scaled.
    _unscaledDeltaTime =
        unscaledDelta < 0.0 ? 0.0 : (unscaledDelta > MAX_DELTA_TIME ? MAX_DELTA_TIME : unscaledDelta);
    _deltaTime = _unscaledDeltaTime * static_cast<double>(_timeScale);
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    _realtimeSinceStartup = realtime;
    ++_frameCount;
}

} // namespace host
