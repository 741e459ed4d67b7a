/*
 * Drives a host application frame by frame for tests. A tick advances the manual clock first, so
 * the frame sees the new time.
 */
#include "support/TestWorld.hpp"

namespace test {

TestWorld::TestWorld() {
    auto clock = std::make_unique<host::ManualClock>();
    // Taken before the move, after which the application owns the clock.
    _clock = clock.get();
    _app = std::make_unique<host::Application>(std::move(clock));
}

TestWorld::~TestWorld() = default;

void TestWorld::Tick(double dt) {
    _clock->Advance(dt);
    _app->Tick();
}

void TestWorld::TickFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        Tick(dt);
    }
}

int TestWorld::TickUntil(const std::function<bool()>& condition, int maxFrames, double dt) {
    for (int frames = 0; frames < maxFrames; ++frames) {
        if (condition()) {
            return frames;
        }
        Tick(dt);
    }
    // Looks once more after the last frame: with maxFrames 3, a condition first met by the third
    // frame gives 3, not -1.
    return condition() ? maxFrames : -1;
}

std::uint64_t TestWorld::frame() const {
    return host::Time::frameCount();
}

void TestWorld::Tap(host::Vector2 screenPosition) {
    _app->PostEvent(host::PlatformEvent::Down(screenPosition));
    Tick();
    _app->PostEvent(host::PlatformEvent::Up(screenPosition));
    Tick();
}

} // namespace test
