/*
 * Checks coroutine routines that a component starts and a scheduler resumes as the test world
 * ticks, 60 frames to the second. A routine runs up to its first wait inside StartCoroutine, then
 * goes on when the wait is over, and writes the frame number into a field or counter that the test
 * reads. The tests cover which frame each kind of wait ends on, and what becomes of a routine's
 * frame and handle when it is stopped, its owner is destroyed or its slot is used again.
 */
#include "host/Component.hpp"
#include "host/Easing.hpp"
#include "host/NullRenderBackend.hpp"
#include "host/Object.hpp"
#include "host/Routine.hpp"
#include "host/Time.hpp"
#include "host/Tween.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using host::Object;
using host::Routine;
using host::RoutineHandle;

// Counts frames of routines that were destroyed, so a test sees a frame go away without resuming.
struct FrameGuard {
    int* destroyed;
    // Runs when the body ends and also when a suspended frame is destroyed, which is what lets a
    // test count frames that never resumed.
    ~FrameGuard() { ++*destroyed; }
};

// The routines under test, with the fields they report into. A frame field of 0 means not reached
// yet, as ticked frames count from 1.
class Runner : public host::Component {
public:
    std::uint64_t resumedAt = 0;
    std::uint64_t tweenDoneAt = 0;
    std::uint64_t childEndedAt = 0;
    std::uint64_t renderedFramesAtResume = 0;
    int framesDestroyed = 0;
    bool ranPastStop = false;
    RoutineHandle self;

    Routine WaitScaled(double seconds) {
        co_await host::WaitForSeconds(seconds);
        resumedAt = host::Time::frameCount();
    }

    Routine WaitRealThenTween(Object* target) {
        co_await host::WaitForSecondsRealtime(0.1);
        // The routine ends once the tween is made, and the tween runs on without it. The callback
        // captures this component, which must still exist when the tween completes.
        host::Tween::Scale(target, {1.0f, 1.0f}, 0.3f)
            .SetEase(host::Ease::OutBack)
            .SetRealtime(true)
            .OnComplete([this] { tweenDoneAt = host::Time::frameCount(); });
    }

    Routine WaitEndOfFrame() {
        co_await host::WaitForEndOfFrame();
        resumedAt = host::Time::frameCount();
        // The cast is unchecked, so the test world has to run with the null render backend.
        renderedFramesAtResume =
            static_cast<host::NullRenderBackend&>(host::Application::Current().renderBackend()).frames();
    }

    Routine Child(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await host::WaitForNextFrame();
        }
        childEndedAt = host::Time::frameCount();
    }

    Routine Parent() {
        co_await Child(3);
        resumedAt = host::Time::frameCount();
    }

    Routine StopsItself() {
        FrameGuard guard{&framesDestroyed};
        // This wait must come before the stop. The first step runs inside StartCoroutine, before
        // the test has stored the returned handle in self.
        co_await host::WaitForNextFrame();
        // The call returns into the body that is still running, so execution carries on to the
        // next wait and must go no further than that.
        StopCoroutine(self);
        co_await host::WaitForNextFrame();
        ranPastStop = true;
    }

    // Parent and child count into the same integer, so 2 means both frames are gone. Both pointers
    // refer to the test's locals, which have to outlive the routine.
    Routine ParentOfGuardedChild(int* destroyed, bool* resumed) {
        FrameGuard guard{destroyed};
        co_await GuardedChild(destroyed, resumed);
        *resumed = true;
    }

    Routine GuardedChild(int* destroyed, bool* resumed) {
        FrameGuard guard{destroyed};
        co_await host::WaitForSeconds(1.0);
        *resumed = true;
    }

    // Never ends by itself: it has to be stopped or go away with its owner. The counter must stay
    // valid for as long as the world ticks.
    Routine Counts(int* steps) {
        for (;;) {
            ++*steps;
            co_await host::WaitForNextFrame();
        }
    }
};

class RoutineSchedulerTest : public ::testing::Test {
protected:
    // Declared first so that a world exists when the object and its component are created.
    test::TestWorld world;
    Object* object = Object::Create("Runner");
    Runner* runner = object->AddComponent<Runner>();
};

TEST_F(RoutineSchedulerTest, ScaledHalfSecondWaitEndsOnFrameThirty) {
    runner->StartCoroutine(runner->WaitScaled(0.5));
    // At 60 frames to the second, 0.5 s is 30 frames. Stopping at 29 first shows that the wait
    // does not end early.
    world.TickFrames(29);
    EXPECT_EQ(runner->resumedAt, 0u);
    world.Tick();
    EXPECT_EQ(runner->resumedAt, 30u);
}

TEST_F(RoutineSchedulerTest, RealTimeWaitAndTweenRunWhileTimeIsStopped) {
    Object* popup = Object::Create("Popup");
    popup->SetLocalScale({1.0f, 0.0f});
    Object* other = Object::Create("Other");
    Runner* scaled = other->AddComponent<Runner>();
    host::Time::SetTimeScale(0.0f);

    runner->StartCoroutine(runner->WaitRealThenTween(popup));
    scaled->StartCoroutine(scaled->WaitScaled(0.1));

    // 0.1 s of real time ends on frame 6; the 0.3 s tween made then completes 18 frames later.
    world.TickFrames(23);
    EXPECT_EQ(runner->tweenDoneAt, 0u);
    EXPECT_GT(popup->localScale().y, 1.0f) << "ease-out-back overshoots before it settles";
    world.Tick();
    EXPECT_EQ(runner->tweenDoneAt, 24u);
    EXPECT_FLOAT_EQ(popup->localScale().y, 1.0f);

    // About 1.7 s of real time, against a scaled wait of 0.1 s.
    world.TickFrames(100);
    EXPECT_EQ(scaled->resumedAt, 0u) << "scaled time does not move at time scale 0";
}

TEST_F(RoutineSchedulerTest, EndOfFrameWaitResumesInTheSameFrameAfterRendering) {
    world.TickFrames(2);
    runner->StartCoroutine(runner->WaitEndOfFrame());
    world.Tick();
    // Started between frames 2 and 3: the first end of frame is that of frame 3.
    EXPECT_EQ(runner->resumedAt, 3u);
    // A count of 3 means frame 3 had already been drawn. Resuming before the rendering would give
    // 2.
    EXPECT_EQ(runner->renderedFramesAtResume, 3u);
}

TEST_F(RoutineSchedulerTest, CallerResumesInTheFrameItsChildEnds) {
    runner->StartCoroutine(runner->Parent());
    world.TickFrames(5);
    EXPECT_EQ(runner->childEndedAt, 3u);
    // The child waits for three frames and ends on frame 3. If the parent were merely queued for
    // its next turn, it would resume on 4.
    EXPECT_EQ(runner->resumedAt, 3u);
}

TEST_F(RoutineSchedulerTest, FirstStepRunsInsideStartAndFollowingStepsOncePerFrame) {
    int steps = 0;
    const RoutineHandle handle = runner->StartCoroutine(runner->Counts(&steps));
    // One step before any tick; the four ticks then bring it to 5.
    EXPECT_EQ(steps, 1);
    world.TickFrames(4);
    EXPECT_EQ(steps, 5);
    runner->StopCoroutine(handle);
    world.TickFrames(2);
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineSchedulerTest, StoppingItselfEndsTheRoutineSafely) {
    runner->self = runner->StartCoroutine(runner->StopsItself());
    // The stop comes on frame 1, and a routine that survived it would pass its second wait on
    // frame 2, so three frames are enough to notice.
    world.TickFrames(3);
    EXPECT_FALSE(runner->ranPastStop);
    EXPECT_EQ(runner->framesDestroyed, 1);
    EXPECT_FALSE(runner->self.IsRunning());
    // Stopping an ended routine again is inert.
    runner->StopCoroutine(runner->self);
}

TEST_F(RoutineSchedulerTest, DestroyingTheOwnerMidWaitEndsTheChainWithItsChild) {
    int framesDestroyed = 0;
    bool resumed = false;
    const RoutineHandle handle =
        runner->StartCoroutine(runner->ParentOfGuardedChild(&framesDestroyed, &resumed));
    world.TickFrames(5);
    Object::Destroy(object);
    EXPECT_TRUE(handle.IsRunning()) << "destruction waits for the end of the frame";
    // The owner is removed at the end of this frame. From here on runner and object must not be
    // used, so the checks rely on the handle and the locals.
    world.Tick();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(framesDestroyed, 2) << "the parent's frame and the awaited child's";
    // The child's wait of 1 s would have ended around frame 60. Running on to frame 126 shows that
    // it was cancelled and not just late.
    world.TickFrames(120);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(host::Application::Current().routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, HandleStaysInertWhenItsSlotIsReused) {
    int steps = 0;
    const RoutineHandle first = runner->StartCoroutine(runner->Counts(&steps));
    runner->StopCoroutine(first);
    int otherSteps = 0;
    const RoutineHandle second = runner->StartCoroutine(runner->Counts(&otherSteps));
    // Makes sure that the slot really is used again, without which the test proves nothing. As the
    // slot numbers are equal, a handle needs more than the slot to tell its own routine from a
    // later one.
    EXPECT_EQ(first.slot(), second.slot());
    runner->StopCoroutine(first);
    EXPECT_TRUE(second.IsRunning());
}

TEST_F(RoutineSchedulerTest, ConditionWaitsAreTestedFromTheNextFrame) {
    bool open = false;
    struct Waiter : host::Component {
        std::uint64_t until = 0;
        std::uint64_t whileAt = 0;
        Routine Until(bool* flag) {
            // The pointer is copied into the lambda, which is called again on later frames, so the
            // flag itself must outlive the wait.
            co_await host::WaitUntil([flag] { return *flag; });
            until = host::Time::frameCount();
        }
        Routine While(bool* flag) {
            // Negated, so that the same open flag ends both waits.
            co_await host::WaitWhile([flag] { return !*flag; });
            whileAt = host::Time::frameCount();
        }
    };
    auto* waiter = object->AddComponent<Waiter>();
    // Set before either routine starts. Both conditions are already met, yet the first test of
    // them waits for frame 1.
    open = true;
    waiter->StartCoroutine(waiter->Until(&open));
    waiter->StartCoroutine(waiter->While(&open));
    EXPECT_EQ(waiter->until, 0u);
    world.Tick();
    EXPECT_EQ(waiter->until, 1u);
    EXPECT_EQ(waiter->whileAt, 1u);
}

TEST_F(RoutineSchedulerTest, DeactivatingTheOwnerDoesNotStopItsRoutines) {
    runner->StartCoroutine(runner->WaitScaled(0.1));
    object->SetActive(false);
    // 0.1 s is 6 frames, just as for an active owner.
    world.TickFrames(6);
    EXPECT_EQ(runner->resumedAt, 6u);
}

TEST_F(RoutineSchedulerTest, DescribeListsNamedRoutines) {
    int steps = 0;
    runner->StartCoroutine(runner->Counts(&steps), "Counts");
    const auto lines = host::Application::Current().routines().Describe();
    ASSERT_EQ(lines.size(), 1u);
    // The exact text covers the name given at the start, the owner and the kind of wait.
    EXPECT_EQ(lines[0], "Counts on Runner, waiting for next frame");
}

} // namespace
