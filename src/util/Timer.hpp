#pragma once

#include "util/BaseObject.hpp"

#include <functional>

// A repeating or one-shot frame timer: while counting, each frame first tests whether more than the
// interval has been counted, and if so fires (a one-shot timer stops, keeping its count; a repeating
// one starts counting from 0 again); otherwise it adds the frame's scaled delta time. So the callback
// fires on the first frame that begins with more than the interval counted.
class Timer : public BaseObject {
public:
    std::function<void()> OnTimerEvent;

    // Sets the interval (and the one `ReturnIntervalTime` goes back to), the callback and whether it
    // fires once; the count starts from 0. Neither starts nor stops the timer.
    void Set(float intervalTime, std::function<void()> callback, bool isOnce);
    void StartTimer(bool isReset);
    void StopTimer() { _isRunning = false; }
    // Counts from 0 again, and counts.
    void Reset();

    void ChangeIntervalTime(float time) { _intervalTime = time; }
    float GetCurIntervalTime() const { return _intervalTime; }
    void ReturnIntervalTime() { _intervalTime = _initIntervalTime; }
    bool IsStop() const { return !_isRunning; }
    float CurTime() const { return _curTime; }

protected:
    void Update() override;
    void Dispose() override { OnTimerEvent = nullptr; }

private:
    float _intervalTime = 0.0f;
    float _initIntervalTime = 0.0f;
    float _curTime = 0.0f;
    bool _isRunning = false;
    bool _isOnce = true;
};
