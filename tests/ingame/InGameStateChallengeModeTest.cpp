// Challenge mode played through: one point per difference, rounds straight into the next, the
// continue offer with its video, the result and a retry.

#include "host/Application.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/ModesFixture.hpp"

namespace {

using content::PlayMode;
using test::RecordingAnalytics;

class InGameStateChallengeModeTest : public test::ModesFixture {
protected:
    // What a continue's time has run down by when the round runs again: the second after the gauge
    // animation and the curtains' half second, less the gauge's start delay.
    static constexpr float CONTINUE_COUNTDOWN = 1.4f;

    Pictures Pictures3() { return {EasyPicture("a"), EasyPicture("b"), EasyPicture("c")}; }

    int CheckedOnBothBoards() const {
        int checked = 0;
        for (const Board* board : {&LeftBoard(), &RightBoard()}) {
            for (const DifferenceImageToken* token : board->tokens()) {
                checked += token->isChecked() ? 1 : 0;
            }
        }
        return checked;
    }

    std::int64_t ResultScore() const {
        return Popup<ChallengeResultState>()->GetParam<std::int64_t>(ChallengeResultState::PARAM_SCORE, -1);
    }
};

struct BonusCase {
    const char* name;
    int secondsBeforeClear;
};

class ChallengeBonusTest : public InGameStateChallengeModeTest,
                           public ::testing::WithParamInterface<BonusCase> {};

// A round of four differences scores four; the bonus (capped at the limit) comes after "Clear" and
// "Bonus Time", and the next picture follows without "Ready" and "Go".
TEST_P(ChallengeBonusTest, ARoundScoresEachDifferenceAndGoesStraightOnWithTheBonus) {
    StartModes(Pictures3(), 4);
    PlayChallenge(Pictures3());
    _world->TickFrames(60 * GetParam().secondsBeforeClear);
    const float before = timer().remainingTime();
    ClearRound();
    EXPECT_EQ(state->score(), 4);
    EXPECT_EQ(TextOf("SafeArea/TopBar/ChallengeRoot/Score/Value"), "4");
    WaitForNextRound();
    EXPECT_EQ(splashes, (std::vector<std::string>{"Clear", "Bonus Time"}));
    EXPECT_NEAR(timer().remainingTime(), std::min(LIMIT_TIME, before + BONUS), 0.2f);
    EXPECT_EQ(state->currentRound(), 1);
    EXPECT_EQ(state->score(), 4);
    EXPECT_EQ(TopName(), "InGame");
    const std::vector<RecordingAnalytics::Event> ends = analytics->Named("PlayChallengeRoundEnd");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(RecordingAnalytics::ParameterNames(ends[0]),
              (std::vector<std::string>{"Puzzle_ID", "PlayTime", "Item_use", "Failure"}));
}

INSTANTIATE_TEST_SUITE_P(Bonuses, ChallengeBonusTest,
                         ::testing::Values(BonusCase{"CappedAtTheLimit", 0}, BonusCase{"Added", 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameStateChallengeModeTest, AWatchedContinueResumesTheSameRoundAndTheNextTimeOverEndsTheGame) {
    StartModes(Pictures3());
    PlayChallenge(Pictures3());
    TapDifference(0);
    TapDifference(1);
    const std::string picture = state->puzzleDatas()[0]->Id();
    RunOutOfTime();
    WaitForTop(ChallengeContinueState::STATE_NAME);
    EXPECT_EQ(host::Object::FindInScene("Canvas/Challenge Continue/Popup/Score")
                  ->GetComponent<host::Text>()
                  ->text(),
              "Score: 2");

    splashes.clear();
    Click("Challenge Continue/Popup/WatchButton");
    WaitForRound();
    EXPECT_EQ(splashes, std::vector<std::string>{"Bonus Time"});
    // The countdown goes again once the gauge has filled: through the last second's wait and the
    // curtains' opening.
    EXPECT_NEAR(timer().remainingTime(), ChallengeContinueState::DUMMY_EXTRA_TIME - CONTINUE_COUNTDOWN,
                0.05f);
    EXPECT_EQ(state->challengeCoutinuedCount(), 1);
    EXPECT_EQ(state->currentRound(), 0);
    EXPECT_EQ(state->foundDifference(), 2);
    EXPECT_EQ(CheckedOnBothBoards(), 4);
    TapDifference(2);
    EXPECT_EQ(state->score(), 3);

    // The round was cleared meanwhile: the next one runs out.
    WaitForNextRound();
    RunOutOfTime();
    WaitForTop(ChallengeResultState::STATE_NAME);
    EXPECT_EQ(capture.Count("state Challenge Continue: Loading"), 1U);
    EXPECT_EQ(ResultScore(), 3);
    EXPECT_EQ(Progress().Score(), 3);
    const std::vector<RecordingAnalytics::Event> ends = analytics->Named("PlayChallengeRoundEnd");
    ASSERT_EQ(ends.size(), 2U);
    EXPECT_EQ(std::get<std::string>(ends[0].parameters[0].value), picture);
    EXPECT_EQ(std::get<std::string>(ends[1].parameters[3].value), "true");
}

// On a phone the video's own reward only decides that the continue happens; the time added is the
// state's continue bonus.
TEST_F(InGameStateChallengeModeTest, OnAPhoneAWatchedVideoAddsTheContinueBonus) {
    _world->app().SetPlatform(host::RuntimePlatform::Android);
    StartModes(Pictures3());
    PlayChallenge(Pictures3());
    RunOutOfTime();
    WaitForTop(ChallengeContinueState::STATE_NAME);
    Click("Challenge Continue/Popup/WatchButton");
    ASSERT_GE(Watch([] { return host::Object::FindInScene("RewardedVideoAd") != nullptr; }), 0);
    _world->TickFrames(60 * 6);
    host::Object::FindInScene("RewardedVideoAd/CloseButton")->GetComponent<host::Button>()->Click();
    WaitForRound();
    EXPECT_NEAR(timer().remainingTime(), 30.0f - CONTINUE_COUNTDOWN, 0.05f);
    EXPECT_EQ(state->challengeCoutinuedCount(), 1);
}

TEST_F(InGameStateChallengeModeTest, ADeclinedContinueShowsTheResultOnceThePopupIsGone) {
    StartModes(Pictures3());
    PlayChallenge(Pictures3());
    TapDifference(0);
    RunOutOfTime();
    WaitForTop(ChallengeContinueState::STATE_NAME);
    capture.Clear();
    Click("Challenge Continue/Popup/CloseButton");
    WaitForTop(ChallengeResultState::STATE_NAME);
    const std::vector<std::string> lines = capture.Lines();
    const auto unloaded = std::ranges::find(lines, "state Challenge Continue: Unloaded");
    const auto loading = std::ranges::find(lines, "state Result: Loading");
    ASSERT_NE(unloaded, lines.end());
    ASSERT_NE(loading, lines.end());
    EXPECT_LT(unloaded - lines.begin(), loading - lines.begin());
    EXPECT_EQ(ResultScore(), 1);
    EXPECT_EQ(state->challengeCoutinuedCount(), 0);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"InGame", ChallengeResultState::STATE_NAME}));
}

TEST_F(InGameStateChallengeModeTest, RetryFromTheResultStartsAfreshOnTheSameList) {
    StartModes(Pictures3());
    PlayChallenge(Pictures3());
    InGameState::PuzzleImageDataList first = state->puzzleDatas();
    ClearRound();
    WaitForNextRound();
    RunOutOfTime();
    WaitForTop(ChallengeContinueState::STATE_NAME);
    Click("Challenge Continue/Popup/WatchButton");
    WaitForRound();
    RunOutOfTime();
    WaitForTop(ChallengeResultState::STATE_NAME);
    EXPECT_EQ(ResultScore(), 3);

    Click("Result/Popup/RetryButton");
    WaitForRound();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"InGame"});
    EXPECT_EQ(state->score(), 0);
    EXPECT_EQ(state->challengeCoutinuedCount(), 0);
    EXPECT_EQ(state->currentRound(), 0);
    InGameState::PuzzleImageDataList again = state->puzzleDatas();
    std::ranges::sort(first);
    std::ranges::sort(again);
    EXPECT_EQ(again, first);
}

} // namespace
