// The in-game buttons change sides for a left-handed player; the gauge takes the other side.

#include "content/ComfortSettings.hpp"
#include "ingame/InGameFixture.hpp"

namespace {

using content::PlayMode;

// Runs once for each play mode, because the element between the hint button and the gauge differs
// by mode.
class TopBarSidesTest : public test::InGameFixture, public ::testing::WithParamInterface<PlayMode> {
protected:
    float X(const std::string& path) const { return Find("SafeArea/TopBar/" + path)->position().x; }
};

TEST_P(TopBarSidesTest, TheButtonsStandOnTheStoredSideOfTheGauge) {
    const auto picture = EasyPicture("p");
    Start({picture});
    // The middle element is chosen once here, so the order checks below serve both modes
    // unchanged.
    const char* counter = GetParam() == PlayMode::CHALLANGE ? "ChallengeRoot/Score" : "ThemeRoot/Found";
    for (const bool leftHanded : {false, true}) {
        // Stored before Open, so the bar that opens must take its layout from this value.
        content::ComfortSettings::SetLeftHanded(leftHanded);
        Open(GetParam(), {picture}, "Animals");
        const float pause = X("PauseButton");
        const float hint = X("ItemUseButton");
        const float count = X(counter);
        const float gauge = X("TimeGauge");
        // The left-handed order by rising x is pause, hint, counter, gauge, and the other branch
        // is its mirror. Comparing neighbours fixes the whole order, so pause against gauge needs
        // no check.
        if (leftHanded) {
            EXPECT_LT(pause, hint);
            EXPECT_LT(hint, count);
            EXPECT_LT(count, gauge);
            EXPECT_LT(hint, X("Clock"));
        } else {
            EXPECT_GT(pause, hint);
            EXPECT_GT(hint, count);
            EXPECT_GT(count, gauge);
            EXPECT_GT(hint, X("Clock"));
        }
        EXPECT_FLOAT_EQ(X("RewardText"), hint) << "the reward text rises below the hint button";
        // The buttons still work where they stand.
        _world->Tap(Find("SafeArea/TopBar/PauseButton")->position().XY());
        // The menu takes some frames to come up; a negative tick count fails the test.
        ASSERT_GE(_world->TickUntil([this] { return Idle() && TopName() == "Pause"; }, 120), 0) << leftHanded;
        ASSERT_TRUE(manager->OpenState("Home"));
        ASSERT_GE(_world->TickUntil([this] { return Idle() && TopName() == "Home"; }, 600), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, TopBarSidesTest,
                         ::testing::Values(PlayMode::CHALLANGE, PlayMode::THEME_BASIC), [](const auto& info) {
                             // Gives the test names a readable ending, Challenge or Theme, in
                             // place of an index.
                             return info.param == PlayMode::CHALLANGE ? "Challenge" : "Theme";
                         });

} // namespace
