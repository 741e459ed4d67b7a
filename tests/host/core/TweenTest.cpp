/*
 * Drives tweens frame by frame in a test world and checks values and callbacks at counted frames.
 * A tick advances 1/60 s, so a duration of 0.5 s is 30 ticks, and the frame counts below follow
 * from that. The tests cover how a tween ends (completion, cancelling, a destroyed target),
 * delays, loops, the time scale and sequences.
 */
#include "host/Tween.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"
#include "host/TweenSequence.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace {

using host::Object;
using host::Tween;

class TweenTest : public ::testing::Test {
protected:
    int completions = 0;
    int starts = 0;
    test::TestWorld world;
    // Members are initialised in the order they are declared, so this must stay below the world
    // for the object to be created inside it.
    Object* target = Object::Create("Target");
};

// The first tick already moves the target: after 1 + 14 of 30 ticks it is halfway, at 30. After 29
// ticks the tween is still running, and the 30th completes it.
TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnTheLastFrame) {
    Tween::MoveLocalX(target, 60.0f, 0.5f).OnStart([this] { ++starts; }).OnComplete([this] {
        ++completions;
    });
    world.Tick();
    EXPECT_EQ(starts, 1);
    world.TickFrames(14);
    EXPECT_NEAR(target->localPosition().x, 30.0f, 1e-3f);
    world.TickFrames(14);
    EXPECT_EQ(completions, 0);
    world.Tick();
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(target->localPosition().x, 60.0f);
}

TEST_F(TweenTest, CancellingATargetsTweensSkipsTheirCompletion) {
    const host::TweenHandle handle =
        Tween::Scale(target, {2.0f, 2.0f}, 0.5f).OnComplete([this] { ++completions; });
    Tween::Rotate(target, 90.0f, 0.5f).OnComplete([this] { ++completions; });
    world.TickFrames(10);
    EXPECT_TRUE(Tween::IsTweening(target));
    Tween::Cancel(target);
    EXPECT_FALSE(handle.IsActive());
    const host::Vector2 scaleAtCancel = target->localScale();
    world.TickFrames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(target->localScale(), scaleAtCancel);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
    int updates = 0;
    const host::TweenHandle handle = Tween::Value(target, 0.0f, 1.0f, 0.5f, [&updates](float) {
                                         ++updates;
                                     }).OnComplete([this] { ++completions; });
    world.TickFrames(5);
    Object::Destroy(target);
    world.Tick();
    // Taken one tick after Destroy, so an update still made in that frame is allowed, but none
    // after it.
    const int updatesAtDestroy = updates;
    world.TickFrames(60);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, updatesAtDestroy);
}

// No tick is needed, yet the tween must not finish inside ScaleY itself, because OnComplete is
// chained only afterwards and would be missed.
TEST_F(TweenTest, ZeroDurationFinishesWhenTheStatementEnds) {
    Tween::ScaleY(target, 0.0f, 0.0f).OnComplete([this] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(target->localScale().y, 0.0f);
}

// The second tween waits 30 frames and then takes 12. At frame 36 it is halfway from 1 to 0, which
// gives 0.5; had it taken its start value when it was made, it would run from 0 to 0.
TEST_F(TweenTest, DelayedTweenTakesItsStartValueWhenItStarts) {
    auto* image = target->AddComponent<host::Image>();
    image->SetColor(host::Color::white.WithAlpha(0.0f));
    Tween::Alpha(target, 1.0f, 0.2f).SetRealtime();
    Tween::Alpha(target, 0.0f, 0.2f).SetDelay(0.5f).SetRealtime().OnComplete([this] { ++completions; });
    world.TickFrames(12);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    world.TickFrames(24);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
    world.TickFrames(6);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
}

TEST_F(TweenTest, PingPongForeverSwingsBackAndForth) {
    auto* group = target->AddComponent<host::CanvasGroup>();
    group->SetAlpha(0.0f);
    Tween::AlphaCanvas(target, 1.0f, 0.5f).SetLoopPingPong();
    world.TickFrames(30);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-3f);
    world.TickFrames(15);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    world.TickFrames(15);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-3f);
    EXPECT_TRUE(Tween::IsTweening(target));
}

// Each run takes 60 frames, so frame 90 is halfway through the second. The end keeps 720 degrees
// without wrapping it to 0, and both runs together give one completion.
TEST_F(TweenTest, ClampedLoopRestartsAndCountedLoopsEnd) {
    Tween::Rotate(target, 720.0f, 1.0f).SetLoopClamp(2).OnComplete([this] { ++completions; });
    world.TickFrames(90);
    EXPECT_NEAR(target->localRotation(), 360.0f, 1e-2f);
    world.TickFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(target->localRotation(), 720.0f);
}

// At half speed the 0.5 s take 60 frames instead of 30.
TEST_F(TweenTest, ScaledTweensFollowTheTimeScale) {
    host::Time::SetTimeScale(0.5f);
    Tween::MoveLocalY(target, 10.0f, 0.5f).OnComplete([this] { ++completions; });
    world.TickFrames(59);
    EXPECT_EQ(completions, 0);
    world.Tick();
    EXPECT_EQ(completions, 1);
}

// Each step of 0.25 s is 15 frames, and the callback adds no time, so it runs at frame 30 as the
// interval ends. The second move waits its turn although it is made together with the first.
TEST_F(TweenTest, SequenceRunsStepsOneAfterAnother) {
    std::vector<int> order;
    host::TweenSequence sequence;
    sequence.Append(Tween::MoveLocalX(target, 10.0f, 0.25f).OnComplete([&order] { order.push_back(1); }))
        .AppendInterval(0.25f)
        .AppendCallback(target, [&order] { order.push_back(2); })
        .Append(Tween::MoveLocalX(target, 0.0f, 0.25f).OnComplete([&order] { order.push_back(3); }));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.75f);
    world.TickFrames(15);
    EXPECT_EQ(order, (std::vector<int>{1}));
    world.TickFrames(15);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(target->localPosition().x, 10.0f);
    world.TickFrames(15);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(target->localPosition().x, 0.0f);
}

} // namespace
