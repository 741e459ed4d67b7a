// Taps while a round runs, the low-time warning and time over.

#include "content/ComfortSettings.hpp"
#include "ingame/InGameFixture.hpp"

#include <algorithm>

namespace {

using content::GameConstants;
using content::PlayMode;

class InGameStateTapsTest : public test::InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        const auto picture = EasyPicture("p");
        Start({picture});
        Open(PlayMode::CHALLANGE, {picture});
    }

    // Runs the countdown down to `seconds` left.
    void RunDownTo(float seconds) {
        ASSERT_GE(_world->TickUntil([this, seconds] { return timer().remainingTime() <= seconds; }, 4000), 0);
    }

    float WarningFrameAlpha() const { return Find("WarningFrame")->GetComponent<host::Image>()->color().a; }
};

// The boards no longer report a found difference, so a second tap on it is a wrong tap: the mark
// shows where the touch landed, and the penalty comes off at once.
TEST_F(InGameStateTapsTest, AFoundDifferenceTappedAgainIsAWrongTap) {
    TapDifference(0);
    EXPECT_EQ(state->foundDifference(), 1);
    EXPECT_EQ(state->score(), 1);
    EXPECT_TRUE(LeftBoard().tokens()[0]->isChecked());
    EXPECT_TRUE(RightBoard().tokens()[0]->isChecked());
    _world->TickFrames(60);

    const float before = timer().remainingTime();
    const host::Vector2 place = PlaceOf(LeftBoard(), 0);
    _world->Tap(place);
    EXPECT_EQ(state->foundDifference(), 1);
    EXPECT_EQ(state->score(), 1);
    EXPECT_NEAR(before - timer().remainingTime(), PENALTY, 0.05f);
    const host::Object* mark = Find("WrongMark");
    EXPECT_NEAR(mark->position().x, place.x, 0.01f);
    EXPECT_NEAR(mark->position().y, place.y, 0.01f);
    _world->TickFrames(15);
    EXPECT_GT(mark->GetComponent<host::Image>()->color().a, 0.9f);
    _world->TickFrames(45);
    EXPECT_LT(mark->GetComponent<host::Image>()->color().a, 0.01f);
}

// Once the last difference is found, taps elsewhere cost nothing.
TEST_F(InGameStateTapsTest, WrongTapsAfterTheLastFindAreIgnored) {
    for (int i = 0; i < 3; ++i) {
        TapDifference(i);
    }
    const float before = timer().remainingTime();
    TapWrong();
    EXPECT_FLOAT_EQ(timer().remainingTime(), before);
}

// A wrong tap that takes the last seconds starts the time over in the same frame: the blocker goes up
// and the curtains close.
TEST_F(InGameStateTapsTest, AWrongTapThatEmptiesTheCountdownEndsTheRoundAtOnce) {
    RunDownTo(2.0f);
    _world->TickFrames(1);
    TapWrong();
    EXPECT_LE(timer().remainingTime(), 0.0f);
    EXPECT_GT(manager->blockScreenActiveCount(), 0);
    _world->TickFrames(30);
    EXPECT_EQ(Find("SafeArea/Boards/LeftBoard/Curtain/Cover")->localPosition().x, 0.0f);
    EXPECT_EQ(Find("SafeArea/Boards/RightBoard/Curtain/Cover")->localPosition().x, 0.0f);
    // "Game Over", then the continue offer, which this world cannot show, counts as declined, and the
    // final score goes to the result popup's parameters.
    ASSERT_GE(_world->TickUntil([this] { return manager->blockScreenActiveCount() == 0; }, 300), 0);
    EXPECT_EQ(state->GetParam<std::int64_t>(GameConstants::DATA_SCORE, -1), 0);
}

// Low time: the frame blinks, "Hurry Up" shows across the top bar, over no picture, while the boards stay
// usable, the hurry-up
// sound plays and then the tick. A round bonus that lifts the gauge stops the tick and fades the frame.
TEST_F(InGameStateTapsTest, LowTimeWarnsUntilABonusLiftsTheGauge) {
    RunDownTo(LIMIT_TIME * 0.1f);
    _world->TickFrames(1);
    EXPECT_TRUE(Playing(GameConstants::UIFX_HURRY_UP));
    host::Object* hurryUp = Find("SafeArea/TopBar/TopSplash/Line/Root/Hurry Up");
    ASSERT_NE(hurryUp, nullptr);
    EXPECT_TRUE(hurryUp->activeInHierarchy());
    // At its place in the middle of the bar, its box stays above the boards.
    _world->TickFrames(30);
    const host::Object* boards = Find("SafeArea/Boards");
    EXPECT_GE(hurryUp->WorldCorners()[0].y, boards->WorldCorners()[1].y);
    EXPECT_EQ(manager->blockScreenActiveCount(), 0);
    _world->TickFrames(15);
    EXPECT_GT(WarningFrameAlpha(), 0.2f);
    ASSERT_GE(_world->TickUntil([this] { return Playing(GameConstants::FX_TIME_TICK); }, 240), 0);
    EXPECT_FALSE(Playing(GameConstants::UIFX_HURRY_UP));

    for (int i = 0; i < 3; ++i) {
        TapDifference(i);
    }
    // The bonus comes after "Clear" and "Bonus Time".
    ASSERT_GE(_world->TickUntil([this] { return !Playing(GameConstants::FX_TIME_TICK); }, 400), 0);
    EXPECT_GT(timer().remainingTime(), LIMIT_TIME * 0.1f);
    _world->TickFrames(40);
    EXPECT_LT(WarningFrameAlpha(), 0.01f);
}

class WarningFrameMotionTest : public InGameStateTapsTest, public ::testing::WithParamInterface<bool> {};

// The low-time frame blinks, or, with reduced motion, comes up once and stays steady.
TEST_P(WarningFrameMotionTest, TheFrameBlinksUnlessMotionIsReduced) {
    content::ComfortSettings::SetReducedMotion(GetParam());
    RunDownTo(LIMIT_TIME * 0.1f);
    _world->TickFrames(60);
    float lowest = 1.0f;
    for (int frame = 0; frame < 120; ++frame) {
        _world->Tick();
        lowest = std::min(lowest, WarningFrameAlpha());
    }
    if (GetParam()) {
        EXPECT_FLOAT_EQ(lowest, 1.0f);
    } else {
        EXPECT_LT(lowest, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Motion, WarningFrameMotionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ReducedMotion" : "FullMotion"; });

// A time over while the hurry-up sound still plays stops it before the boards are covered; the tick
// never starts.
TEST_F(InGameStateTapsTest, TimeOverDuringTheHurryUpSoundStopsItAndNoTickFollows) {
    RunDownTo(LIMIT_TIME * 0.1f);
    _world->TickFrames(1);
    ASSERT_TRUE(Playing(GameConstants::UIFX_HURRY_UP));
    TapWrong();
    // Apart in time, so that the second tap is no double tap.
    _world->TickFrames(20);
    ASSERT_TRUE(Playing(GameConstants::UIFX_HURRY_UP));
    TapWrong();
    ASSERT_LE(timer().remainingTime(), 0.0f);
    EXPECT_FALSE(Playing(GameConstants::UIFX_HURRY_UP));
    for (int frame = 0; frame < 300; ++frame) {
        _world->Tick();
        ASSERT_FALSE(Playing(GameConstants::FX_TIME_TICK)) << "frame " << frame;
    }
    EXPECT_LT(WarningFrameAlpha(), 0.01f);
}

} // namespace
