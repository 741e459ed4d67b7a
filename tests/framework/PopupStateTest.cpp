/*
 * Checks the pop-in and closing of popups frame by frame, together with their sounds, close
 * listeners and the variant that ignores the back key. Opening is part of the manager's
 * transition: the panel waits a tenth of a second after the enter step, then grows from a flat
 * line to full height. The tests count frames from the "Entering" trace line at 60 Hz.
 */
#include "PopupFixture.hpp"

#include "host/Tween.hpp"

namespace test {
namespace {

using PopupStateTest = PopupFixture;

TEST_F(PopupStateTest, PanelIsCollapsedFromTheStartUp) {
    EXPECT_FLOAT_EQ(Height(popup), 0.0f);
    // Only the height is collapsed; the width stays at 1, so the panel starts as a flat line.
    EXPECT_FLOAT_EQ(popup->popup()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Height(notBackable), 0.0f);
    EXPECT_FLOAT_EQ(Height(box), 0.0f);
}

TEST_F(PopupStateTest, PopInStartsATenthAfterTheEnterStepWithItsSoundAndEndsAtFullHeight) {
    ASSERT_TRUE(manager->PushState("Pause"));
    ASSERT_TRUE(TickUntilTraced("Pause", "Entering"));

    // A tenth of a second is 6 frames. After 5 there is no sound, the sixth starts it, and the
    // seventh is the first to show some height.
    world.TickFrames(5);
    EXPECT_FALSE(Sounding(PopupState::DEFAULT_FX_OPEN));
    EXPECT_FLOAT_EQ(Height(popup), 0.0f);
    world.Tick();
    EXPECT_TRUE(Sounding(PopupState::DEFAULT_FX_OPEN));
    world.Tick();
    EXPECT_GT(Height(popup), 0.0f);

    // 0.3 s after growth began: one frame short of it the tween still runs.
    world.TickFrames(16);
    // Growth takes 18 frames: the tick that first raised the height, the 16 above and the one
    // below.
    EXPECT_TRUE(host::Tween::IsTweening(popup->popup()));
    EXPECT_TRUE(manager->nowTransitioning());
    world.Tick();
    EXPECT_FALSE(host::Tween::IsTweening(popup->popup()));
    EXPECT_NEAR(Height(popup), 1.0f, 1e-5f);
    EXPECT_FALSE(Sounding(PopupState::DEFAULT_FX_CLOSE));
}

TEST_F(PopupStateTest, BackDuringThePopInDoesNothingAndAfterItClosesTheListenersFirst) {
    std::vector<std::string> closes;
    popup->onClose.push_back([&] {
        // Notes the top state and whether the manager is busy at the moment of the call, so "idle"
        // proves that listeners run before the pop begins.
        closes.push_back(std::string(manager->topState()->stateName()) +
                         (manager->nowTransitioning() ? " transitioning" : " idle"));
    });
    ASSERT_TRUE(manager->PushState("Pause"));
    world.TickFrames(10);
    ASSERT_TRUE(manager->nowTransitioning());
    // Pressed in the middle of the pop-in. The key is dropped and not kept for later, as the popup
    // is still stacked once things settle.
    Back();
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Pause"}));
    EXPECT_TRUE(closes.empty());

    Back();
    EXPECT_EQ(closes, std::vector<std::string>{"Pause idle"});
    ASSERT_TRUE(manager->nowTransitioning());
    ASSERT_TRUE(TickUntilTraced("Pause", "Exited"));
    EXPECT_TRUE(Sounding(PopupState::DEFAULT_FX_CLOSE));
    Settle();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
    EXPECT_FLOAT_EQ(Height(popup), 0.0f);
    EXPECT_EQ(closes.size(), 1U);
}

TEST_F(PopupStateTest, CloseListenersRunEvenWhenThePopIsRefused) {
    int closes = 0;
    popup->onClose.push_back([&] { ++closes; });
    ASSERT_TRUE(manager->PushState("Pause"));
    Settle();
    ASSERT_TRUE(manager->OpenState("Home"));
    // Called directly, because the manager ignores the back key while the open above is running.
    // The pop is refused for the same reason, yet the listener has run.
    popup->OnBack();
    EXPECT_EQ(closes, 1);
    Settle();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
}

TEST_F(PopupStateTest, BackOnANotBackablePopupDoesNothing) {
    ASSERT_TRUE(manager->PushState("Result"));
    Settle();
    Back();
    // Half a second of frames gives a wrongly accepted close time to show itself.
    world.TickFrames(30);
    EXPECT_FALSE(manager->nowTransitioning());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Result"}));
    EXPECT_NEAR(Height(notBackable), 1.0f, 1e-5f);

    // Its own buttons still close it.
    notBackable->OnBack();
    Settle();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
}

TEST_F(PopupStateTest, APopupRemovedWithoutItsExitPopsInFromAFlatLineNextTime) {
    ASSERT_TRUE(manager->PushState("Pause"));
    Settle();
    ASSERT_TRUE(manager->OpenState("Home"));
    Settle();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
    // The open unloads the popup without its exit step, so no closing sound plays and the panel
    // has to be flattened elsewhere than in that step.
    EXPECT_FALSE(Sounding(PopupState::DEFAULT_FX_CLOSE));
    EXPECT_FLOAT_EQ(Height(popup), 0.0f);

    capture.Clear();
    ASSERT_TRUE(manager->PushState("Pause"));
    ASSERT_TRUE(TickUntilTraced("Pause", "Entering"));
    // Six frames after the enter step is the last moment before growth, so leftover height from
    // the first showing would be visible here.
    world.TickFrames(6);
    EXPECT_FLOAT_EQ(Height(popup), 0.0f);
    Settle();
    EXPECT_NEAR(Height(popup), 1.0f, 1e-5f);
}

} // namespace
} // namespace test
