// The round loop: the start sequence, the found count and score texts, pause and resume, the back key.

#include "content/ComfortSettings.hpp"
#include "host/Input.hpp"
#include "host/PreferenceStore.hpp"
#include "ingame/InGameFixture.hpp"

namespace {

using content::PlayMode;

class InGameStateLoopTest : public test::InGameFixture {
protected:
    void PressBack() {
        _world->app().PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
        _world->Tick();
    }
    bool Covered(const char* board) const {
        return Find("SafeArea/Boards/" + std::string(board) + "/Curtain/Cover")->localPosition().x == 0.0f;
    }
};

class StartSequenceTest : public InGameStateLoopTest, public ::testing::WithParamInterface<bool> {};

// From the start of the enter step: the start routine's frame, "Ready" and "Go" (2.8 s), the gauge
// filling (0.5 s and 0.5 s after it) and the curtains opening (0.5 s), then the countdown runs. Taps
// meanwhile are swallowed. Reduced motion changes how things move, never for how long: the frames
// are the same with it.
TEST_P(StartSequenceTest, TheStartSequenceRunsToTheFrame) {
    content::ComfortSettings::SetReducedMotion(GetParam());
    const auto picture = EasyPicture("p");
    Start({picture});
    auto params = std::make_shared<State::ParamMap>();
    (*params)[InGameState::PARAM_PLAY_MODE] = PlayMode::CHALLANGE;
    (*params)[InGameState::PARAM_PUZZLE_IMAGE_DATAS] = Pictures{picture};
    ASSERT_TRUE(manager->OpenState(InGameState::STATE_NAME, params));
    ASSERT_GE(_world->TickUntil([this] { return capture.Count("state InGame: Entering") > 0; }), 0);

    constexpr int START_ROUTINE = 1;
    constexpr int READY_GO = 168;
    constexpr int GAUGE = 60;
    constexpr int CURTAINS = 30;
    _world->TickFrames(START_ROUTINE + READY_GO / 2);
    EXPECT_TRUE(Covered("LeftBoard"));
    TapDifference(0, false);
    EXPECT_EQ(state->foundDifference(), 0);

    const int frames =
        _world->TickUntil([this] { return !timer().isPaused(); }) + START_ROUTINE + READY_GO / 2 + 2;
    EXPECT_EQ(frames, START_ROUTINE + READY_GO + GAUGE + CURTAINS);
    EXPECT_FLOAT_EQ(timer().remainingTime(), LIMIT_TIME);
    EXPECT_FALSE(Covered("LeftBoard"));
    EXPECT_FALSE(Covered("RightBoard"));
    EXPECT_EQ(manager->blockScreenActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motion, StartSequenceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ReducedMotion" : "FullMotion"; });

// The found count follows each find and never passes the round's total.
TEST_F(InGameStateLoopTest, TheFoundCountReadsFoundOfTotalAndClamps) {
    const auto picture = EasyPicture("p");
    Start({picture});
    Open(PlayMode::THEME_BASIC, {picture}, "Animals");
    EXPECT_EQ(TextOf("SafeArea/TopBar/ThemeRoot/Found/Value"), "0/3");
    EXPECT_TRUE(Find("SafeArea/TopBar/ThemeRoot")->activeInHierarchy());
    EXPECT_FALSE(Find("SafeArea/TopBar/ChallengeRoot")->activeInHierarchy());
    EXPECT_EQ(TextOf("SafeArea/TopBar/RoundTitle"), "Animals · Basic");
    for (int i = 0; i < 3; ++i) {
        TapDifference(i, i % 2 == 0);
    }
    EXPECT_EQ(TextOf("SafeArea/TopBar/ThemeRoot/Found/Value"), "3/3");
    state->SetFoundDifference(7);
    EXPECT_EQ(TextOf("SafeArea/TopBar/ThemeRoot/Found/Value"), "3/3");
    state->SetFoundDifference(-1);
    EXPECT_EQ(TextOf("SafeArea/TopBar/ThemeRoot/Found/Value"), "0/3");
}

// The best-score text shows the larger of the score and the stored best; the stored best is left for
// the result popup to change.
TEST_F(InGameStateLoopTest, TheBestScoreTextFollowsTheScoreWithoutStoringIt) {
    host::PreferenceStore::Instance().SetInt(content::GameConstants::DATA_SCORE, 2);
    const auto picture = EasyPicture("p");
    Start({picture});
    Open(PlayMode::CHALLANGE, {picture});
    EXPECT_EQ(TextOf("SafeArea/TopBar/ChallengeRoot/BestScore/Value"), "2");
    EXPECT_EQ(TextOf("SafeArea/TopBar/ChallengeRoot/Score/Value"), "0");
    TapDifference(0);
    EXPECT_EQ(TextOf("SafeArea/TopBar/ChallengeRoot/Score/Value"), "1");
    EXPECT_EQ(TextOf("SafeArea/TopBar/ChallengeRoot/BestScore/Value"), "2");
    TapDifference(1);
    TapDifference(2);
    EXPECT_EQ(TextOf("SafeArea/TopBar/ChallengeRoot/Score/Value"), "3");
    EXPECT_EQ(TextOf("SafeArea/TopBar/ChallengeRoot/BestScore/Value"), "3");
    EXPECT_EQ(Progress().Score(), 2);
    EXPECT_EQ(host::PreferenceStore::Instance().GetInt(content::GameConstants::DATA_SCORE), 2);
}

// Pausing after two of five theme rounds hands the pause popup the three pictures still to play; the
// pop of the pause uncovers the boards and runs the countdown again.
TEST_F(InGameStateLoopTest, PauseKeepsThePicturesLeftAndResumeRestartsTheRound) {
    Pictures pictures{EasyPicture("A"), EasyPicture("B"), EasyPicture("C"), EasyPicture("D"),
                      EasyPicture("E")};
    Start(pictures);
    Open(PlayMode::THEME_BASIC, pictures, "Animals");
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) {
            TapDifference(i);
        }
        SettleNextRound();
    }
    ASSERT_EQ(state->currentRound(), 2);
    const Pictures left(state->puzzleDatas().begin() + 2, state->puzzleDatas().end());

    PressBack();
    ASSERT_GE(_world->TickUntil([this] { return Idle() && TopName() == "Pause"; }), 0);
    EXPECT_TRUE(state->isPauseGame());
    EXPECT_TRUE(timer().isPaused());
    EXPECT_EQ(state->GetParam<Pictures>(InGameState::PARAM_PUZZLE_IMAGE_DATAS, {}), left);
    EXPECT_EQ(manager->topState()->args(), state->args());
    _world->TickFrames(30);
    EXPECT_TRUE(Covered("LeftBoard"));

    ASSERT_TRUE(manager->PopState(false));
    ASSERT_GE(_world->TickUntil([this] { return !state->isPauseGame(); }), 0);
    EXPECT_FALSE(Covered("LeftBoard"));
    EXPECT_FALSE(timer().isPaused());
    EXPECT_TRUE(Progress().IsCompleteThemePuzzle(PlayMode::THEME_BASIC, state->puzzleDatas()[0]->Id()));
}

// In challenge mode the pause leaves the pictures as they were given; any other popup over the state
// leaves the boards and the countdown as they are when it goes.
TEST_F(InGameStateLoopTest, OnlyThePausePopupResumesTheRound) {
    Pictures pictures{EasyPicture("A"), EasyPicture("B")};
    Start(pictures);
    Open(PlayMode::CHALLANGE, pictures);
    PressBack();
    ASSERT_GE(_world->TickUntil([this] { return Idle() && TopName() == "Pause"; }), 0);
    EXPECT_EQ(state->GetParam<Pictures>(InGameState::PARAM_PUZZLE_IMAGE_DATAS, {}), pictures);
    ASSERT_TRUE(manager->PopState(false));
    ASSERT_GE(_world->TickUntil([this] { return Idle() && Running(); }), 0);

    timer().Pause();
    MessageBoxState::ShowMessageBox("Title", "Message", nullptr, nullptr);
    ASSERT_GE(_world->TickUntil([this] { return Idle() && TopName() == MessageBoxState::STATE_NAME; }), 0);
    ASSERT_TRUE(manager->PopState(false));
    ASSERT_GE(_world->TickUntil([this] { return Idle() && TopName() == "InGame"; }), 0);
    _world->TickFrames(60);
    EXPECT_TRUE(timer().isPaused());
}

// While the developer's auto-complete plays the round, the back key does not pause it.
TEST_F(InGameStateLoopTest, TheBackKeyIsIgnoredDuringAnAutoAction) {
    const auto picture = EasyPicture("p");
    Start({picture});
    Open(PlayMode::CHALLANGE, {picture});
    ASSERT_TRUE(host::Console::Instance().RunAction(InGameState::ACTION_AUTO_COMPLETE_ROUND));
    PressBack();
    _world->TickFrames(10);
    EXPECT_FALSE(state->isPauseGame());
    EXPECT_EQ(TopName(), "InGame");
    // One difference a second, after a second.
    ASSERT_GE(_world->TickUntil([this] { return state->foundDifference() == 3; }, 4 * 60 + 2), 0);
    ASSERT_GE(_world->TickUntil([this] { return !state->isAutoActionRunning(); }, 62), 0);
}

} // namespace

namespace {

// Leaving the game while a routine holds the input blocker up (here the developer's auto-complete)
// takes its raise with it: the next screen takes taps.
TEST_F(InGameStateLoopTest, LeavingMidActionLeavesNoBlockerUp) {
    const auto picture = EasyPicture("p");
    Start({picture});
    Open(PlayMode::CHALLANGE, {picture});
    ASSERT_TRUE(host::Console::Instance().RunAction(InGameState::ACTION_AUTO_COMPLETE_ROUND));
    _world->TickFrames(30);
    ASSERT_EQ(manager->blockScreenActiveCount(), 1);
    ASSERT_TRUE(manager->OpenState("Home"));
    ASSERT_GE(_world->TickUntil([this] { return Idle() && TopName() == "Home"; }), 0);
    EXPECT_EQ(manager->blockScreenActiveCount(), 0);
}

} // namespace
