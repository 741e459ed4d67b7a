/*
 * Drives a Timer component by ticking a TestWorld and counts how often its callback runs. One test
 * covers a repeating timer, the other a one-shot timer from Set through StartTimer to its stop.
 */
#include "util/Timer.hpp"

#include "host/Object.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(Timer, RepeatingTimerFiresOncePerIntervalAndNeverRunsFarAhead) {
    TestWorld world;
    Timer* timer = host::Object::Create("Timer")->AddComponent<Timer>();
    int fired = 0;
    timer->Set(
        1.0f, [&fired] { ++fired; }, false);
    timer->StartTimer(true);
    for (int frame = 0; frame < 600; ++frame) {
        world.Tick();
        // The count may pass the interval by at most one and a half frames of a sixtieth of a
        // second.
        ASSERT_LE(timer->CurTime(), 1.0f + 1.5f / 60.0f);
    }
    // Each cycle counts just over a second and spends one frame firing.
    EXPECT_GE(fired, 9);
    // At 60 frames a second, 600 frames are ten seconds; cycles of about 62 frames fit in nine
    // times.
    EXPECT_LE(fired, 10);
    EXPECT_FALSE(timer->IsStop());
}

TEST(Timer, OneShotTimerStopsKeepingItsCount) {
    TestWorld world;
    Timer* timer = host::Object::Create("Timer")->AddComponent<Timer>();
    int fired = 0;
    timer->Set(
        0.5f, [&fired] { ++fired; }, true);
    world.TickFrames(60);
    EXPECT_EQ(fired, 0) << "a timer that was set but not started does not count";
    timer->StartTimer(false);
    world.TickFrames(120);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer->IsStop());
    // Stopping does not reset the count.
    EXPECT_GT(timer->CurTime(), 0.5f);
    timer->ChangeIntervalTime(3.0f);
    timer->ReturnIntervalTime();
    // ReturnIntervalTime restores the interval given to Set, not the 3 seconds put in its place.
    EXPECT_FLOAT_EQ(timer->GetCurIntervalTime(), 0.5f);
}

} // namespace
} // namespace test
