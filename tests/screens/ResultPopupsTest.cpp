/*
 * Drives the popups that follow a round, a stage or a challenge through the state manager's own
 * transitions, with recording states standing in for the screens beneath them. A test stacks the
 * screens with `PlayTheme`, opens a popup with a parameter map through `Push`, calls the popup's
 * handler directly, then runs frames until the stack is at rest and checks where it landed.
 * Results are read from the stack, the popup's texts, the completion count on the game manager and
 * the callbacks' records. One parameter map, `inGameArgs`, is shared by the in-game state and some
 * popups, so a retry can be checked by pointer.
 */
#include "ModesWorld.hpp"

#include "content/GameConstants.hpp"
#include "content/InGameVariables.hpp"
#include "host/Application.hpp"
#include "host/Debug.hpp"
#include "host/Text.hpp"
#include "screens/ChallengeContinueState.hpp"
#include "screens/ChallengeResultState.hpp"
#include "screens/ThemeGameOverState.hpp"
#include "screens/ThemeRoundCompletedState.hpp"
#include "screens/ThemeStageCompletedState.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace test {
namespace {

using content::GameConstants;

// The six result popups, with plain parts, over [Home], "Select Theme" and a recording "InGame".
class ResultPopupsTest : public ModesWorld {
protected:
    // The popups get their texts and marks before `Start` hands them to the manager, so no state
    // runs without its parts.
    ResultPopupsTest() {
        for (const char* name : {"Home", "Select Theme", "InGame"}) {
            // Every recording state writes to the same `hooks` list, so the order of calls across
            // states can be compared as well as their number.
            states[name] = host::Object::Create(name, canvas)->AddComponent<RecordingState>(name, &hooks);
        }
        round = Popup<ThemeRoundCompletedState>();
        roundProgress = AddText(round);
        round->SetProgressText(roundProgress);
        stage = Popup<ThemeStageCompletedState>();
        stageName = AddText(stage);
        stage->SetThemeNameText(stageName);
        gameOver = Popup<ThemeGameOverState>();
        continuePopup = Popup<ChallengeContinueState>();
        continueBest = AddText(continuePopup);
        continueScore = AddText(continuePopup);
        continuePopup->SetTexts(continueBest, continueScore);
        result = Popup<ChallengeResultState>();
        resultScore = AddText(result);
        recordMark = host::Object::Create("NewRecord", result->gameObject());
        result->SetParts(resultScore, recordMark);
        Start({states["Home"], states["Select Theme"], states["InGame"], round, stage, gameOver,
               continuePopup, result});
    }

    // The object carries the state's own name, and "Panel" is the part the popup scales when it
    // opens and closes. The `template` keyword is needed because the call before it depends on
    // `T`.
    template <typename T> T* Popup() {
        auto* popup = host::Object::Create(T::STATE_NAME, canvas)->template AddComponent<T>();
        popup->SetPopup(host::Object::Create("Panel", popup->gameObject()));
        return popup;
    }

    // Each text object has the same name, and the continue popup holds two of them, so tests must
    // use the returned pointers and not look them up by name.
    static host::Text* AddText(State* popup) {
        return host::Object::Create("Text", popup->gameObject())->AddComponent<host::Text>();
    }

    // [Home, Select Theme, InGame] as a theme card leaves it, with the theme's interstitial loaded.
    // [Home, Select Theme, InGame] as a theme card leaves it; the in-game state's advertisements are
    // loaded when asked.
    void PlayTheme(bool loadAds = true) {
        // The theme list goes in first so that leaving to it later has a state to return to.
        ASSERT_TRUE(manager->PushState("Select Theme"));
        Settle();
        ASSERT_TRUE(manager->PushStateForced("InGame", inGameArgs));
        Settle();
        if (loadAds) {
            // Loading is asked for each placement separately. A popup whose placement was not
            // loaded takes the path for an advertisement that cannot be shown.
            NetworkManager::Instance()->LoadInterstitialAd(
                GameConstants::AD_INTERSTITIAL_THEME_ROUND_COMPLETE);
            NetworkManager::Instance()->LoadInterstitialAd(GameConstants::AD_INTERSTITIAL_CHALLENGE_END);
            NetworkManager::Instance()->LoadRewardVideoAd(GameConstants::AD_VIDEO_REWARD_EXTRA_TIME);
            // Loads finish after 0.2 seconds, so running 0.3 seconds has them ready before any
            // popup opens.
            Run(AD_LOAD_DELAY + 0.1);
        }
    }

    // A failed assertion here ends this helper and not the test that called it, so later failures
    // in a test may stem from a popup that never opened.
    void Push(const char* name, State::Params args) {
        ASSERT_TRUE(manager->PushState(name, std::move(args)));
        Settle();
        ASSERT_EQ(Top(), name);
    }

    // `nextCalls` is captured as a pointer and must outlive the popup. Passing null leaves the
    // callback's key out of the map altogether, which differs from storing an empty callback.
    State::Params RoundArgs(std::int32_t done, std::int32_t total, int* nextCalls) {
        auto args = std::make_shared<State::ParamMap>();
        (*args)[ThemeRoundCompletedState::PARAM_ROUND] = done;
        (*args)[ThemeRoundCompletedState::PARAM_MAX_ROUND] = total;
        if (nextCalls != nullptr) {
            (*args)[ThemeRoundCompletedState::PARAM_CALLBACK_NEXT] =
                ThemeRoundCompletedState::CallbackNext([this, nextCalls] {
                    ++*nextCalls;
                    // The frame is kept along with the count, so a test can tell when the callback
                    // came and not just that it came.
                    nextCallFrames.push_back(world.frame());
                });
        }
        return args;
    }

    // Runs until the leave has landed on `top` with nothing running; the interstitial, when shown, is
    // closed by its close control.
    bool LandOn(const std::string& top, bool* interstitialShown) {
        *interstitialShown = false;
        // The condition runs before each frame and closes the interstitial as soon as it is seen.
        // Gives up with false after the default ten seconds of frames.
        return RunUntil([&] {
            if (Showing("InterstitialAd")) {
                *interstitialShown = true;
                CloseAd("InterstitialAd");
            }
            // The target can be on top while its transition is still running, so both conditions
            // are needed before the stack is checked.
            return Top() == top && !manager->nowTransitioning();
        });
    }

    std::map<std::string, RecordingState*> states;
    std::vector<std::string> hooks;
    // Created once per test and passed by pointer, so entries added later are seen by whoever
    // holds the map.
    State::Params inGameArgs = std::make_shared<State::ParamMap>();
    std::vector<std::uint64_t> nextCallFrames;
    ThemeRoundCompletedState* round = nullptr;
    host::Text* roundProgress = nullptr;
    ThemeStageCompletedState* stage = nullptr;
    host::Text* stageName = nullptr;
    ThemeGameOverState* gameOver = nullptr;
    ChallengeContinueState* continuePopup = nullptr;
    host::Text* continueBest = nullptr;
    host::Text* continueScore = nullptr;
    ChallengeResultState* result = nullptr;
    host::Text* resultScore = nullptr;
    host::Object* recordMark = nullptr;
};

// Follows "Next" frame by frame: pop-out, exit, then the callback one frame later.
TEST_F(ResultPopupsTest, NextClosesTheRoundPopupAndCallsBackOnceOneFrameIntoItsUnload) {
    PlayTheme();
    int nextCalls = 0;
    Push(ThemeRoundCompletedState::STATE_NAME, RoundArgs(4, 10, &nextCalls));
    EXPECT_EQ(roundProgress->text(), "4 / 10");
    // Opening the popup is what counts the round; no button has been used yet.
    EXPECT_EQ(game->themeRoundCompltedCount, 1);

    // The second call comes while the first is still closing the popup and must not lead to a
    // second callback.
    round->OnNext();
    round->OnNext();
    // The unload starts in the frame the pop-out ends.
    ASSERT_TRUE(RunUntil([&] { return capture.Count("state Theme Round Complete: Exited") > 0; }));
    const std::uint64_t unloadFrame = world.frame();
    EXPECT_EQ(nextCalls, 0);
    ASSERT_TRUE(RunUntil([&] { return nextCalls > 0; }));
    // If the exit is seen in frame 50, the callback must be recorded in frame 51 and in no other.
    EXPECT_EQ(nextCallFrames, std::vector<std::uint64_t>{unloadFrame + 1});
    Settle();
    // Checked again after settling, to catch a second callback that arrives late.
    EXPECT_EQ(nextCalls, 1);
    EXPECT_EQ(Top(), "InGame");
    // The pop-out ran before the unload.
    EXPECT_EQ(capture.Count("state Theme Round Complete: Exited"), 1U);
    EXPECT_FLOAT_EQ(round->popup()->localScale().y, 0.0f);
}

TEST_F(ResultPopupsTest, NextWithoutACallbackOnlyClosesThePopup) {
    PlayTheme();
    Push(ThemeRoundCompletedState::STATE_NAME, RoundArgs(1, 3, nullptr));
    round->OnNext();
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Select Theme", "InGame"}));
}

// Each completion popup left through home or the theme list, with the count it finds.
struct LeaveCase {
    const char* name;
    bool stagePopup;
    bool throughHome;
    // The count before the popup opens. Opening adds one, so 9 here means the popup is the tenth.
    int countBefore;
    bool interstitial;
};

// The base fixture is already a test class, so the parameter comes in through the interface alone;
// `TestWithParam` would add a second test base.
class CompletionLeaveTest : public ResultPopupsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(CompletionLeaveTest, ShowsTheInterstitialOnTheTenthPopupAndNavigatesEitherWay) {
    const LeaveCase& c = GetParam();
    PlayTheme();
    // Must be set before the popup is pushed, because the push adds to it.
    game->themeRoundCompltedCount = c.countBefore;
    int nextCalls = 0;
    if (c.stagePopup) {
        auto args = std::make_shared<State::ParamMap>();
        (*args)[ThemeStageCompletedState::PARAM_THEME_NAME] = std::string("Harbour");
        Push(ThemeStageCompletedState::STATE_NAME, args);
        EXPECT_EQ(stageName->text(), "Harbour");
    } else {
        Push(ThemeRoundCompletedState::STATE_NAME, RoundArgs(2, 5, &nextCalls));
    }
    // The two popup types are unrelated to each other, so one side is cast to their shared base to
    // give the expression a type.
    ThemeCompletedState* popup = c.stagePopup ? static_cast<ThemeCompletedState*>(stage) : round;
    c.throughHome ? popup->OnGoToHome() : popup->OnGoToThemeList();

    bool shown = false;
    ASSERT_TRUE(LandOn(c.throughHome ? "Home" : "Select Theme", &shown));
    EXPECT_EQ(shown, c.interstitial);
    // A count of 8 becomes 9 and stays there without an advertisement; 9 becomes 10, shows one and
    // goes back to 0.
    EXPECT_EQ(game->themeRoundCompltedCount, c.interstitial ? 0 : c.countBefore + 1);
    const std::vector<std::string> expected =
        c.throughHome ? std::vector<std::string>{"Home"} : std::vector<std::string>{"Home", "Select Theme"};
    EXPECT_EQ(StackNames(), expected);
    // Leaving is not "Next": the callback that would start another round stays silent.
    EXPECT_EQ(nextCalls, 0);
}

// 8 and 9 lie on either side of the threshold, and 10 shows that it is "at least ten" and not
// "exactly ten". The names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Leaves, CompletionLeaveTest,
                         ::testing::Values(LeaveCase{"NinthRoundHome", false, true, 8, false},
                                           LeaveCase{"TenthRoundHome", false, true, 9, true},
                                           LeaveCase{"TenthRoundThemeList", false, false, 9, true},
                                           LeaveCase{"TenthStageThemeList", true, false, 9, true},
                                           LeaveCase{"EleventhStageHome", true, true, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Next" neither shows the advertisement nor resets the count, so it runs from 9 to 10 and on to
// 11 before the leave resets it.
TEST_F(ResultPopupsTest, NextOnTheTenthPopupShowsNothingAndTheNextLeaveShowsTheInterstitial) {
    PlayTheme();
    game->themeRoundCompltedCount = 9;
    int nextCalls = 0;
    Push(ThemeRoundCompletedState::STATE_NAME, RoundArgs(3, 5, &nextCalls));
    round->OnNext();
    Settle();
    EXPECT_EQ(game->themeRoundCompltedCount, 10);
    EXPECT_FALSE(Showing("InterstitialAd"));

    Push(ThemeRoundCompletedState::STATE_NAME, RoundArgs(4, 5, &nextCalls));
    EXPECT_EQ(game->themeRoundCompltedCount, 11);
    round->OnGoToHome();
    bool shown = false;
    ASSERT_TRUE(LandOn("Home", &shown));
    EXPECT_TRUE(shown);
    EXPECT_EQ(game->themeRoundCompltedCount, 0);
}

TEST_F(ResultPopupsTest, AnInterstitialThatCannotBeShownLetsTheLeaveHappenAtOnce) {
    // Nothing loaded for the placement: the advertising layer answers at once.
    PlayTheme(false);
    game->themeRoundCompltedCount = 9;
    Push(ThemeRoundCompletedState::STATE_NAME, RoundArgs(2, 5, nullptr));
    round->OnGoToThemeList();
    // Two frames are far less than an advertisement would take, so a transition already running
    // means that nothing was waited for.
    world.TickFrames(2);
    EXPECT_TRUE(manager->nowTransitioning());
    bool shown = false;
    ASSERT_TRUE(LandOn("Select Theme", &shown));
    EXPECT_FALSE(shown);
    // A release build's log level hides the advertising layer's warning.
    const std::size_t warnings = host::Debug::IsWritten(host::LogLevel::WARNING) ? 1U : 0U;
    EXPECT_EQ(capture.Count("vantu 요청한 광고가 존재하지 않습니다. interstitial_thememode_ending"),
              warnings);
}

// Unlike "Next", sharing does not close the popup, so each of the two presses sends an event.
TEST_F(ResultPopupsTest, ShareSendsItsEventAndLeavesTheStagePopupOpen) {
    PlayTheme();
    Push(ThemeStageCompletedState::STATE_NAME, std::make_shared<State::ParamMap>());
    // The map has no theme name, and the popup shows an empty text in that case.
    EXPECT_EQ(stageName->text(), "");
    stage->OnShare();
    stage->OnShare();
    Settle();
    EXPECT_EQ(Top(), ThemeStageCompletedState::STATE_NAME);
    const std::vector<std::string> names = analytics->Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "click_theme_clear_share"), 2);
}

TEST_F(ResultPopupsTest, GameOverLeavesWithoutInterstitialOrCountAndRetriesWithItsOwnMap) {
    PlayTheme();
    // With a count of 10, leaving a completion popup would show the interstitial, so its absence
    // below belongs to the game over popup itself.
    game->themeRoundCompltedCount = 10;
    inGameArgs->insert_or_assign("ThemeName", std::string("Harbour"));
    Push(ThemeGameOverState::STATE_NAME, inGameArgs);
    EXPECT_EQ(game->themeRoundCompltedCount, 10);

    // Drops the hooks of the start-up, so the list compared below holds just what the retry
    // caused.
    hooks.clear();
    gameOver->OnRetry();
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Select Theme", "InGame"}));
    // Compares pointers: the state must receive the very map the popup was given, not an equal
    // copy.
    EXPECT_EQ(states["InGame"]->args(), inGameArgs);
    EXPECT_EQ(hooks, std::vector<std::string>{"InGame.OnLoad"});

    Push(ThemeGameOverState::STATE_NAME, inGameArgs);
    gameOver->OnGoToThemeList();
    bool shown = false;
    ASSERT_TRUE(LandOn("Select Theme", &shown));
    EXPECT_FALSE(shown);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Select Theme"}));

    // The previous leave removed the in-game state, so it is stacked again before the way home is
    // tried.
    ASSERT_TRUE(manager->PushStateForced("InGame", inGameArgs));
    Settle();
    Push(ThemeGameOverState::STATE_NAME, inGameArgs);
    gameOver->OnGoToHome();
    ASSERT_TRUE(LandOn("Home", &shown));
    EXPECT_FALSE(shown);
    EXPECT_EQ(game->themeRoundCompltedCount, 10);
}

// The continue popup over a challenge; `rewards` collects what "CallbackReward" receives.
class ContinuePopupTest : public ResultPopupsTest {
protected:
    // Puts the score in as a 64-bit integer and records each reward, so both the value and the
    // number of reports can be checked.
    void Offer(std::int64_t score, bool loadAds = true) {
        PlayTheme(loadAds);
        auto args = std::make_shared<State::ParamMap>();
        (*args)[ChallengeContinueState::PARAM_SCORE] = score;
        (*args)[ChallengeContinueState::PARAM_CALLBACK_REWARD] =
            ChallengeContinueState::CallbackReward([this](float seconds) { rewards.push_back(seconds); });
        Push(ChallengeContinueState::STATE_NAME, args);
    }

    // Does not close advertisements, so a test that shows a video must close it before calling
    // this.
    bool Closed() {
        return RunUntil([&] { return Top() == "InGame" && !manager->nowTransitioning(); });
    }

    std::vector<float> rewards;
};

TEST_F(ContinuePopupTest, ShowsTheScoreAndTheBestOfItAndTheStoredBest) {
    User().UpdateScore(15);
    Offer(9);
    EXPECT_EQ(continueBest->text(), "Best: 15");
    EXPECT_EQ(continueScore->text(), "Score: 9");
    continuePopup->OnBack();
    ASSERT_TRUE(Closed());
    Offer(22);
    // The best shown is the greater of the two: 15 for a score of 9, and 22 for a score of 22.
    // Showing 22 stores nothing, so the saved best is still 15.
    EXPECT_EQ(continueBest->text(), "Best: 22");
    EXPECT_EQ(User().Score(), 15);
}

// The platform is not switched to Android here, so the fixed reward is granted although `Offer`
// has loaded a video.
TEST_F(ContinuePopupTest, WithoutTheAdvertisingServiceWatchingGrantsThirtySecondsAtOnce) {
    Offer(3);
    continuePopup->OnWatchAd();
    EXPECT_FALSE(Showing("RewardedVideoAd"));
    ASSERT_TRUE(Closed());
    EXPECT_EQ(rewards, std::vector<float>{ChallengeContinueState::DUMMY_EXTRA_TIME});
}

TEST_F(ContinuePopupTest, ClosingThroughTheBackOperationReportsZeroOnce) {
    Offer(3);
    continuePopup->OnBack();
    ASSERT_TRUE(Closed());
    // Extra frames after closing, so that a second report would be caught.
    world.TickFrames(10);
    EXPECT_EQ(rewards, std::vector<float>{0.0f});
}

TEST_F(ContinuePopupTest, WithoutACallbackTheRewardIsDroppedAndThePopupStillCloses) {
    PlayTheme(false);
    auto args = std::make_shared<State::ParamMap>();
    (*args)[ChallengeContinueState::PARAM_SCORE] = std::int64_t{4};
    Push(ChallengeContinueState::STATE_NAME, args);
    continuePopup->OnWatchAd();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Select Theme", "InGame"}));
}

// The phone paths of the video, played on the desktop stand-in.
struct VideoCase {
    const char* name;
    bool loaded;
    // Read only when a video is loaded.
    bool watchedToTheEnd;
    float reported;
};

class ContinueVideoTest : public ContinuePopupTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ContinueVideoTest, ReportsWhatTheVideoGrantedWhenItsFlowIsOver) {
    const VideoCase& c = GetParam();
    // Set before `Offer`, so that loading and watching both run as on Android.
    world.app().SetPlatform(host::RuntimePlatform::Android);
    Offer(3, c.loaded);
    continuePopup->OnWatchAd();
    // A second press while the first is being handled must not lead to a second report.
    continuePopup->OnWatchAd();
    if (c.loaded) {
        ASSERT_TRUE(RunUntil([] { return Showing("RewardedVideoAd"); }));
        if (c.watchedToTheEnd) {
            // The video lasts 1.0 second, so 1.2 seconds takes it past the point where the reward
            // is earned.
            Run(AD_SECONDS + 0.2);
        }
        // The popup waits for the video to be closed, even when it has been watched to the end.
        EXPECT_EQ(Top(), ChallengeContinueState::STATE_NAME);
        CloseAd("RewardedVideoAd");
    }
    ASSERT_TRUE(Closed());
    EXPECT_EQ(rewards, std::vector<float>{c.reported});
}

INSTANTIATE_TEST_SUITE_P(Videos, ContinueVideoTest,
                         ::testing::Values(VideoCase{"Watched", true, true,
                                                     static_cast<float>(ModesWorld::VIDEO_REWARD)},
                                           VideoCase{"ClosedEarly", true, false, 0.0f},
                                           VideoCase{"NoneLoaded", false, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class ResultPopupTest : public ResultPopupsTest {
protected:
    // The score goes into the map the in-game state was opened with, replacing that of an earlier
    // call, and the popup gets the same map.
    void End(std::int64_t score) {
        PlayTheme();
        inGameArgs->insert_or_assign(ChallengeResultState::PARAM_SCORE, score);
        Push(ChallengeResultState::STATE_NAME, inGameArgs);
    }
};

TEST_F(ResultPopupTest, OnlyAStrictlyGreaterScoreIsANewRecordAndIsStored) {
    User().UpdateScore(12);
    End(12);
    EXPECT_EQ(resultScore->text(), "Score: 12");
    EXPECT_FALSE(recordMark->activeSelf());
    EXPECT_EQ(User().Score(), 12);

    // Goes back to home, since `End` stacks the theme list and the in-game state anew.
    ASSERT_TRUE(manager->OpenState("Home"));
    Settle();
    End(13);
    EXPECT_TRUE(recordMark->activeSelf());
    EXPECT_EQ(User().Score(), 13);
    // Reads the preference itself, so the record is known to have reached the store and not just
    // the user data.
    EXPECT_EQ(host::PreferenceStore::Instance().GetInt(GameConstants::DATA_SCORE, 0), 13);
}

TEST_F(ResultPopupTest, GoingHomeShowsTheInterstitialOnlyAboveTheConsoleThreshold) {
    // The score must exceed the threshold of 20: 20 shows nothing, 21 does.
    for (const auto& [score, interstitial] : {std::pair{20, false}, std::pair{21, true}}) {
        End(score);
        result->OnGoToHome();
        bool shown = false;
        ASSERT_TRUE(LandOn("Home", &shown)) << score;
        EXPECT_EQ(shown, interstitial) << score;
    }
    // With the threshold raised to 21, the score that showed an interstitial a moment ago no
    // longer does.
    content::InGameVariables::MIN_SCORE_FOR_INTERSTITIAL_AD_DISPLAYED.SetValue(21);
    End(21);
    result->OnGoToHome();
    bool shown = false;
    ASSERT_TRUE(LandOn("Home", &shown));
    EXPECT_FALSE(shown);
    // The variable is shared and outlives the test, so it is set back for those that follow.
    content::InGameVariables::MIN_SCORE_FOR_INTERSTITIAL_AD_DISPLAYED.SetValue(20);
}

TEST_F(ResultPopupTest, RetryOpensTheInGameStateAloneWithTheSameMap) {
    End(5);
    result->OnRetry();
    Settle();
    // The challenge's retry replaces the whole stack, while the retry of the game over popup keeps
    // home and the theme list beneath.
    EXPECT_EQ(StackNames(), std::vector<std::string>{"InGame"});
    EXPECT_EQ(states["InGame"]->args(), inGameArgs);
}

} // namespace
} // namespace test
