#pragma once

#include "host/Application.hpp"
#include "host/ManualClock.hpp"
#include "host/Time.hpp"

#include <cstdint>
#include <functional>

namespace test {

// A headless host world on a manual clock, stepped at 60 Hz. Every test suite that needs a scene,
// routines or tweens makes one (as a fixture member or a local); only one may exist at a time.
class TestWorld {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    host::Application& app() { return *_app; }
    host::ManualClock& clock() { return *_clock; }

    // Advances the clock by `dt` and runs one frame.
    void Tick(double dt = FRAME);
    // Runs `frames` frames of `dt`.
    void TickFrames(int frames, double dt = FRAME);
    // Runs frames until `condition` holds, at most `maxFrames`; the number of frames run, or -1 when
    // the condition never held.
    int TickUntil(const std::function<bool()>& condition, int maxFrames = 10000, double dt = FRAME);
    std::uint64_t frame() const;

    // A pointer tap (down in one frame, up in the next) at a screen position.
    void Tap(host::Vector2 screenPosition);

private:
    host::ManualClock* _clock = nullptr;
    std::unique_ptr<host::Application> _app;
};

} // namespace test
