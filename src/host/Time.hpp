#pragma once

#include <cstdint>

namespace host {

class Application;

// The frame's time facts, read by game code; written by the application in the clock phase of each
// frame (and reset when an application is made). All values are in seconds.
//
//   unscaledDeltaTime    clock delta of this frame, clamped to MAX_DELTA_TIME
//   deltaTime            unscaledDeltaTime * timeScale
//   unscaledTime         sum of unscaledDeltaTime since start-up
//   time                 sum of deltaTime since start-up
//   realtimeSinceStartup clock time since start-up, not clamped
//   frameCount           frames begun; 0 before the first frame, 1 during the first
class Time {
public:
    static constexpr double MAX_DELTA_TIME = 0.1;

    static float deltaTime() { return static_cast<float>(_deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(_unscaledDeltaTime); }
    static float time() { return static_cast<float>(_time); }
    static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(_realtimeSinceStartup); }
    static float timeScale() { return _timeScale; }
    // Negative scales are refused (kept at 0), since time never runs back.
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    static std::uint64_t frameCount() { return _frameCount; }

    // The exact sums, for the scheduler and the tweens.
    static double timeAsDouble() { return _time; }
    static double unscaledTimeAsDouble() { return _unscaledTime; }

private:
    friend class Application;
    static void Reset();
    static void Advance(double unscaledDelta, double realtime);

    static inline double _deltaTime = 0.0;
    static inline double _unscaledDeltaTime = 0.0;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline double _realtimeSinceStartup = 0.0;
    static inline float _timeScale = 1.0f;
    static inline std::uint64_t _frameCount = 0;
};

} // namespace host
