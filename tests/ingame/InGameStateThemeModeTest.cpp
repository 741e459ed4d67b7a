// Theme mode played through: cleared rounds stored at once, the round popup's numbers, the stage
// popup after the last picture, the game over with the pictures still to do, and leaving mid-level.

#include "ingame/ModesFixture.hpp"

namespace {

using content::PlayMode;
using test::RecordingAnalytics;

// Each test gives StartModes the whole theme, then PlayTheme the pictures to play. Where a test
// needs pictures already done, it stores them between these two calls, so they are in place when
// the game opens. WaitForTop follows each ClearRound because the popup arrives some frames after
// the last find.
class InGameStateThemeModeTest : public test::ModesFixture {
protected:
    // `count` pictures "p0", "p1", ... of the theme.
    Pictures Theme(int count) {
        Pictures pictures;
        for (int i = 0; i < count; ++i) {
            pictures.push_back(EasyPicture("p" + std::to_string(i)));
        }
        return pictures;
    }

    // The pictures left when the first `done` of them are complete: with ten pictures and 3 done
    // it gives p3 to p9. `done` must not exceed the size, or the range is invalid.
    static Pictures Except(const Pictures& pictures, std::size_t done) {
        return Pictures(pictures.begin() + static_cast<std::ptrdiff_t>(done), pictures.end());
    }

    // Reads a number handed to the round popup, which must be open. A missing parameter reads as
    // -1, which no expected round or total equals.
    int RoundParam(const char* key) const {
        return Popup<ThemeRoundCompletedState>()->GetParam<std::int32_t>(key, -1);
    }
};

// The popup counts within the level, not within this game: three pictures stored beforehand and
// one cleared now give round 4 of 10, although the game itself was given only seven pictures.
TEST_F(InGameStateThemeModeTest, AClearedRoundIsStoredAndThePopupCountsTheLevelsPicturesDone) {
    const Pictures pictures = Theme(10);
    StartModes(pictures);
    for (std::size_t i = 0; i < 3; ++i) {
        Progress().SetCompleteThemePuzzle(PlayMode::THEME_BASIC, pictures[i]->Id());
    }
    PlayTheme(PlayMode::THEME_BASIC, Except(pictures, 3));
    // Taken from the state's own list, since the play order need not be that of the list passed
    // in, and read before the clear.
    const std::string firstId = state->puzzleDatas()[0]->Id();
    ClearRound();
    WaitForTop(ThemeRoundCompletedState::STATE_NAME);

    EXPECT_TRUE(Progress().IsCompleteThemePuzzle(PlayMode::THEME_BASIC, firstId));
    // The stored key is the picture's id followed by the level's name, as in "p3_THEME_BASIC".
    // Finding it here shows that the clear is saved while the popup is still open, before any
    // button is pressed.
    EXPECT_EQ(host::PreferenceStore::Instance().GetInt(firstId + "_THEME_BASIC", 0), 1);
    EXPECT_EQ(RoundParam(ThemeRoundCompletedState::PARAM_ROUND), 4);
    EXPECT_EQ(RoundParam(ThemeRoundCompletedState::PARAM_MAX_ROUND), 10);
    EXPECT_EQ(host::Object::FindInScene("Canvas/Theme Round Complete/Popup/Progress")
                  ->GetComponent<host::Text>()
                  ->text(),
              "4 / 10");
    // Only "Clear" has shown so far; the bonus waits for the Next button.
    EXPECT_EQ(splashes, std::vector<std::string>{"Clear"});

    const std::vector<RecordingAnalytics::Event> ends = analytics->Named("PlayThemeRoundEnd");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(RecordingAnalytics::ParameterNames(ends[0]),
              (std::vector<std::string>{"Theme_name", "Theme_level", "Puzzle_ID", "PlayTime", "Item_use",
                                        "Failure"}));
    // Index 2 is Puzzle_ID and index 5 is Failure in the name list just checked; the flag is sent
    // as text.
    EXPECT_EQ(std::get<std::string>(ends[0].parameters[2].value), firstId);
    EXPECT_EQ(std::get<std::string>(ends[0].parameters[5].value), "false");
}

// Next: the popup goes, the bonus is added (capped at the limit), the next picture comes with
// "Ready" and "Go".
TEST_F(InGameStateThemeModeTest, NextAddsTheBonusAndPlaysTheNextPictureAfterReadyAndGo) {
    const Pictures pictures = Theme(3);
    StartModes(pictures);
    PlayTheme(PlayMode::THEME_BASIC, pictures);
    // Twenty seconds at 60 frames a second make room under the limit, so that the cap does not cut
    // the bonus and the full amount can be measured.
    _world->TickFrames(60 * 20);
    const float before = timer().remainingTime();
    ClearRound();
    WaitForTop(ThemeRoundCompletedState::STATE_NAME);
    // Drops "Clear", leaving just what the Next button brings.
    splashes.clear();
    Click("Theme Round Complete/Popup/NextButton");
    WaitForRound();
    EXPECT_EQ(splashes, (std::vector<std::string>{"Bonus Time", "Ready", "Go"}));
    EXPECT_NEAR(timer().remainingTime(), before + BONUS, 0.2f);
    // The round index counts from 0, so 1 is the second picture.
    EXPECT_EQ(state->currentRound(), 1);
    EXPECT_EQ(state->foundDifference(), 0);
}

// With all ten pictures stored beforehand, the stored count cannot tell one round from the next.
// The popup therefore counts the clears of this game, 1 and then 2, while the total stays at 10.
TEST_F(InGameStateThemeModeTest, AReplayOfACompleteThemeCountsTheRoundsOfThisGame) {
    const Pictures pictures = Theme(10);
    StartModes(pictures);
    for (const auto& picture : pictures) {
        Progress().SetCompleteThemePuzzle(PlayMode::THEME_BASIC, picture->Id());
        Progress().SetCompleteThemePuzzle(PlayMode::THEME_MASTER, picture->Id());
    }
    // A card of a complete theme plays it again (at the basic level, which these pictures' parts suit).
    PlayTheme(PlayMode::THEME_BASIC, pictures);
    ClearRound();
    WaitForTop(ThemeRoundCompletedState::STATE_NAME);
    EXPECT_EQ(RoundParam(ThemeRoundCompletedState::PARAM_ROUND), 1);
    Click("Theme Round Complete/Popup/NextButton");
    WaitForRound();
    ClearRound();
    WaitForTop(ThemeRoundCompletedState::STATE_NAME);
    EXPECT_EQ(RoundParam(ThemeRoundCompletedState::PARAM_ROUND), 2);
    EXPECT_EQ(RoundParam(ThemeRoundCompletedState::PARAM_MAX_ROUND), 10);
}

// Three of four pictures are stored and the game gets only the fourth, so a single clear completes
// the level and leads straight to the stage popup.
TEST_F(InGameStateThemeModeTest, TheLastPictureShowsTheStagePopupWithoutBonusOrRoundPopup) {
    const Pictures pictures = Theme(4);
    StartModes(pictures);
    for (std::size_t i = 0; i < 3; ++i) {
        Progress().SetCompleteThemePuzzle(PlayMode::THEME_BASIC, pictures[i]->Id());
    }
    PlayTheme(PlayMode::THEME_BASIC, Except(pictures, 3));
    const float before = timer().remainingTime();
    ClearRound();
    WaitForTop(ThemeStageCompletedState::STATE_NAME);
    // Two more seconds give a late bonus splash or round popup the time to appear before the
    // checks below.
    _world->TickFrames(120);

    EXPECT_EQ(splashes, std::vector<std::string>{"Clear"});
    // The log would hold this line even if the round popup had come and gone, which a look at the
    // top state would miss.
    EXPECT_EQ(capture.Count("state Theme Round Complete: Loading"), 0U);
    EXPECT_TRUE(timer().isPaused());
    EXPECT_NEAR(timer().remainingTime(), before, 0.5f);
    const std::vector<RecordingAnalytics::Event> allClear = analytics->Named("Game_theme_AllClear");
    ASSERT_EQ(allClear.size(), 1U);
    EXPECT_EQ(RecordingAnalytics::ParameterNames(allClear[0]),
              (std::vector<std::string>{"Theme_name", "Theme_level"}));
    EXPECT_EQ(host::Object::FindInScene("Canvas/Theme Stage Complete/Popup/ThemeName")
                  ->GetComponent<host::Text>()
                  ->text(),
              "Animals");
    // One round was cleared in this game, though four pictures are now stored.
    EXPECT_EQ(game()->themeRoundCompltedCount, 1);

    Click("Theme Stage Complete/Popup/ThemeListButton");
    WaitForTop("Select Theme");
    EXPECT_EQ(analytics->Named("PlayThemeEnd").size(), 1U);
}

// Two of five pictures are cleared and the third runs out of time. The game over popup must
// receive played[2] to played[4], in that order, so the failed picture leads the list and stays
// unstored.
TEST_F(InGameStateThemeModeTest, TimeOverLeavesThePicturesStillToDoWithTheFailedOneFirstAndRetryPlaysThem) {
    const Pictures pictures = Theme(5);
    StartModes(pictures);
    PlayTheme(PlayMode::THEME_BASIC, pictures);
    // A copy, because the retry below gives the state a new list.
    const InGameState::PuzzleImageDataList played = state->puzzleDatas();
    for (int round = 0; round < 2; ++round) {
        ClearRound();
        WaitForTop(ThemeRoundCompletedState::STATE_NAME);
        Click("Theme Round Complete/Popup/NextButton");
        WaitForRound();
    }
    RunOutOfTime();
    WaitForTop(ThemeGameOverState::STATE_NAME);

    const auto left = Popup<ThemeGameOverState>()->GetParam<InGameState::PuzzleImageDataList>(
        InGameState::PARAM_PUZZLE_IMAGE_DATAS, {});
    EXPECT_EQ(left, InGameState::PuzzleImageDataList(played.begin() + 2, played.end()));
    EXPECT_TRUE(Progress().IsCompleteThemePuzzle(PlayMode::THEME_BASIC, played[0]->Id()));
    EXPECT_TRUE(Progress().IsCompleteThemePuzzle(PlayMode::THEME_BASIC, played[1]->Id()));
    EXPECT_FALSE(Progress().IsCompleteThemePuzzle(PlayMode::THEME_BASIC, played[2]->Id()));
    const std::vector<RecordingAnalytics::Event> ends = analytics->Named("PlayThemeRoundEnd");
    // Two clears and one failure. The failure's event carries no theme name or level, so Puzzle_ID
    // moves from index 2 to 0 and Failure from 5 to 3.
    ASSERT_EQ(ends.size(), 3U);
    EXPECT_EQ(RecordingAnalytics::ParameterNames(ends[2]),
              (std::vector<std::string>{"Puzzle_ID", "PlayTime", "Item_use", "Failure"}));
    EXPECT_EQ(std::get<std::string>(ends[2].parameters[0].value), played[2]->Id());
    EXPECT_EQ(std::get<std::string>(ends[2].parameters[3].value), "true");

    Click("Game Over/Popup/RetryButton");
    WaitForRound();
    // The retry leaves neither the game over popup nor a second game on the stack.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Select Theme", "InGame"}));
    EXPECT_EQ(state->currentRound(), 0);
    InGameState::PuzzleImageDataList replay = state->puzzleDatas();
    InGameState::PuzzleImageDataList expected = left;
    // Both lists are sorted because the retry may play the pictures in another order; what counts
    // is that the same three come back.
    std::ranges::sort(replay);
    std::ranges::sort(expected);
    EXPECT_EQ(replay, expected);
}

// Leaving from the round popup closes the state while its completion routine waits: nothing of the
// round goes on, the callback is never called, and every cleared picture stays stored.
TEST_F(InGameStateThemeModeTest, LeavingFromTheRoundPopupEndsTheWaitingRoutineWithTheState) {
    const Pictures pictures = Theme(3);
    StartModes(pictures);
    PlayTheme(PlayMode::THEME_BASIC, pictures);
    const std::string firstId = state->puzzleDatas()[0]->Id();
    ClearRound();
    WaitForTop(ThemeRoundCompletedState::STATE_NAME);
    splashes.clear();
    Click("Theme Round Complete/Popup/HomeButton");
    WaitForTop("Home");
    // Ten seconds, in which a routine that had outlived its state would show its splashes or raise
    // the blocker.
    _world->TickFrames(600);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
    EXPECT_TRUE(splashes.empty());
    EXPECT_EQ(manager->blockScreenActiveCount(), 0);
    EXPECT_TRUE(Progress().IsCompleteThemePuzzle(PlayMode::THEME_BASIC, firstId));
    // Leaving by the Home button reports the end of the game exactly once.
    EXPECT_EQ(analytics->Named("PlayThemeEnd").size(), 1U);
}

} // namespace
