/*
 * Adds up frame time in `Update` and calls the stored callback; nothing is counted until
 * `StartTimer` or `Reset`.
 */
#include "util/Timer.hpp"

#include "host/Time.hpp"

void Timer::Set(float intervalTime, std::function<void()> callback, bool isOnce) {
    _intervalTime = intervalTime;
    _initIntervalTime = intervalTime;
    OnTimerEvent = std::move(callback);
    _curTime = 0.0f;
    _isOnce = isOnce;
}

void Timer::StartTimer(bool isReset) {
    if (isReset) {
        _curTime = 0.0f;
    }
    _isRunning = true;
}

void Timer::Reset() {
    _curTime = 0.0f;
    _isRunning = true;
}

void Timer::Update() {
    if (!_isRunning) {
        return;
    }
    if (_curTime > _intervalTime) {
        // The state is settled before the callback runs, so a callback that calls `Reset` on a
        // one-shot timer really restarts it.
        if (_isOnce) {
            _isRunning = false;
        } else {
            _curTime = 0.0f;
        }
        if (OnTimerEvent) {
            OnTimerEvent();
        }
        return;
    }
    _curTime += host::Time::deltaTime();
}
