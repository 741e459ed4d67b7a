/*
 * Drives the intro, home, settings and message box screens and checks the stack of states, the
 * texts shown, the log and the analytics events. Each test starts the game at one state with
 * StartAt, acts through the back key, a click or a tap, then runs frames until Settled holds
 * before it looks at the outcome. That wait matters because opening a state is a transition spread
 * over frames. For the in-game state the tests look at the arguments it was opened with and the
 * number of its loads.
 */
#include "content/GameConstants.hpp"
#include "content/UserData.hpp"
#include "host/PlatformEvent.hpp"
#include "ingame/InGameState.hpp"
#include "screens/MenusWorld.hpp"
#include "ui/ScreenButton.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

using content::PlayMode;

class StartUpAndHomeTest : public MenusWorld {
protected:
    // The tick after the posted key gives the app a frame to handle it, so callers can look at the
    // effect or start waiting at once.
    void PressBack() {
        world.app().PostEvent(host::PlatformEvent::Key(host::KeyCode::Escape));
        world.Tick();
    }

    // Matches a fragment anywhere in a captured line, so callers need not spell out the whole
    // line.
    bool Logged(const std::string& line) const {
        const auto lines = capture.Lines();
        return std::ranges::any_of(lines,
                                   [&](const std::string& l) { return l.find(line) != std::string::npos; });
    }

    // The any_cast must name exactly the type that was stored, or it throws and fails the test. It
    // yields the list by value, and the range-for keeps that copy alive for the loop.
    std::vector<std::string> OpenedPictureIds() const {
        std::vector<std::string> ids;
        for (const auto& picture : std::any_cast<InGameState::PuzzleImageDataList>(
                 inGame->lastArgs->at(InGameState::PARAM_PUZZLE_IMAGE_DATAS))) {
            ids.push_back(picture->Id());
        }
        return ids;
    }
};

TEST_F(StartUpAndHomeTest, IntroOpensHomeOnceAfterHalfASecondBehindTheCurtainAndHomeThenTakesInput) {
    StartAt(IntroState::STATE_NAME);
    // The start-up pushes, loads and enters the intro outside any transition.
    ASSERT_TRUE(RunUntil([this] { return capture.Count("state Intro: Entering") > 0; }));
    world.Tick();
    EXPECT_LT(intro->accumulatedTime(), 0.1f);
    const std::vector<std::string> events = analytics->Names();
    EXPECT_NE(std::ranges::find(events, IntroState::EVENT_LOGO_SHOW), events.end());

    // The back key does nothing on the intro; the open is asked for in the frame whose time makes the
    // sum reach half a second: the 30th frame of 1/60 s on top.
    PressBack();
    // `before` trails the sum by one frame, so after the loop it holds the value just before the
    // transition was asked for. At 1/60 s a frame that is 29/60, about 0.483, below the 0.49
    // bound, while the next frame gives 0.5. The limit of 120 frames ends the loop if no
    // transition ever starts.
    float before = intro->accumulatedTime();
    int frames = 0;
    while (!manager->nowTransitioning() && frames < 120) {
        before = intro->accumulatedTime();
        world.Tick();
        ++frames;
    }
    EXPECT_LT(before, 0.49f);
    EXPECT_NEAR(intro->accumulatedTime(), 0.5f, 1e-3f);
    // The transition has been asked for, but home is not stacked yet; the intro is still the only
    // state.
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Intro"});
    EXPECT_EQ(manager->stackedStates().size(), 1U);

    // Home's first load waits for the sign-in, however long it takes, behind the curtain.
    ASSERT_TRUE(RunUntil([] { return Prompt() != nullptr; }));
    // Twenty seconds of frames pass with the prompt unanswered, so a shorter time limit on the
    // wait would show up here as a finished transition.
    Run(20.0);
    EXPECT_TRUE(manager->nowTransitioning());
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    // Home must open after a refused sign-in too; the answer only ends the wait.
    AnswerSignIn(false);
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
    EXPECT_FALSE(curtain->gameObject()->activeSelf());
    EXPECT_FALSE(block->activeSelf());

    // A real tap on the settings button goes through the hit test to home's handler.
    host::Object* settingsButton = canvas->Find("Home/Safe/SettingsButton");
    // The tap is aimed at the button's own position, so the test does not depend on fixed
    // coordinates in the layout.
    const host::Vector3 at = settingsButton->position();
    world.Tap({at.x, at.y});
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    EXPECT_EQ(Top(), SettingsState::STATE_NAME);
}

TEST_F(StartUpAndHomeTest, FirstStartShowsTenItemsAndNoScoreAndALaterReturnRereadsWithoutSigningIn) {
    StartAt(HomeState::STATE_NAME);
    EXPECT_EQ(TextAt("Home/Safe/Items/Value"), "x10");
    EXPECT_EQ(TextAt("Home/Safe/BestScore/Value"), "0");
    EXPECT_FALSE(home->isFirstLoad());

    // The record is changed without telling the screen, so the labels can only show 10 + 5 = 15
    // items and a score of 42 if home reads it again on its next opening.
    User().AddItem(5);
    User().UpdateScore(42);
    // Drops the lines of the first opening, so that the checks on the log below speak of the
    // second one only.
    capture.Clear();
    ASSERT_TRUE(manager->OpenState(HomeState::STATE_NAME));
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_FALSE(Logged("vantu LogIn"));
    EXPECT_EQ(TextAt("Home/Safe/Items/Value"), "x15");
    EXPECT_EQ(TextAt("Home/Safe/BestScore/Value"), "42");
    EXPECT_TRUE(Logged("state Home: Entering"));
}

TEST_F(StartUpAndHomeTest, ChallengeOpensInGameWithThePicturesItsRuleAdmitsInCatalogueOrder) {
    StartAt(HomeState::STATE_NAME);
    Click("Home/ChallengeButton");
    ASSERT_TRUE(RunUntil([this] { return Settled() && Top() == "InGame"; }));
    EXPECT_EQ(std::any_cast<PlayMode>(inGame->lastArgs->at(InGameState::PARAM_PLAY_MODE)),
              PlayMode::CHALLANGE);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"InGame"});
    const std::vector<std::string> ids = OpenedPictureIds();
    // The expected list is built from the installed catalogue with the same rule, in catalogue
    // order, so the test holds for whatever pictures the pack contains.
    std::vector<std::string> expected;
    for (const auto& picture : content::DataManager::Instance()->GetPuzzleImageDatas()) {
        if (InGameState::HasValidDifficulty(PlayMode::CHALLANGE, picture->PuzzleImageParts())) {
            expected.push_back(picture->Id());
        }
    }
    // Two empty lists would compare equal, so this keeps the test from passing when no picture was
    // opened.
    EXPECT_FALSE(ids.empty());
    EXPECT_EQ(ids, expected);
}

TEST_F(StartUpAndHomeTest, ChallengeWithoutAPictureItsRuleAdmitsShowsTheDataErrorAndOkReturnsHome) {
    // The only picture is of EASY difficulty while the rule asks for nomal_hard, so challenge mode
    // finds nothing to open.
    UseCatalogue(Catalogue({{"Easy", 3}}, content::ImageDifficulty::EASY, content::FindMixRule::nomal_hard));
    StartAt(HomeState::STATE_NAME);
    Click("Home/ChallengeButton");
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    ASSERT_EQ(Top(), MessageBoxState::STATE_NAME);
    EXPECT_EQ(TextAt("Message Box/Popup/Title"), "Data Error");
    EXPECT_EQ(TextAt("Message Box/Popup/Message"),
              "Images doesn't have  any image parts to match the <color=#FF0000>CHALLANGE</color> "
              "difficulty(nomal_hard).");
    EXPECT_FALSE(canvas->Find("Message Box/Popup/CancelButton")->activeSelf());
    Click("Message Box/Popup/OkButton");
    ASSERT_TRUE(RunUntil([this] { return Settled() && Top() == "Home"; }));
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
    // Zero loads show that the error box came instead of the in-game state, not on top of it.
    EXPECT_EQ(inGame->loads, 0);
}

TEST_F(StartUpAndHomeTest, BackKeyOnHomeOpensTheSettingsAndClosesThemAgain) {
    StartAt(HomeState::STATE_NAME);
    PressBack();
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    // The extra parentheses are needed because the macro would otherwise take the comma inside the
    // braces as the start of another argument.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Home", "Settings"}));
    PressBack();
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
}

TEST_F(StartUpAndHomeTest, StoreAndAchievementsShowTheNoticeAndShareSendsItsEvent) {
    StartAt(HomeState::STATE_NAME);
    for (const char* button : {"Home/StoreButton", "Home/AchievementsButton"}) {
        Click(button);
        ASSERT_TRUE(RunUntil([this] { return Settled(); }));
        EXPECT_EQ(Top(), MessageBoxState::STATE_NAME) << button;
        EXPECT_EQ(TextAt("Message Box/Popup/Title"), "Notice");
        EXPECT_EQ(TextAt("Message Box/Popup/Message"), "Sorry. We will work hard and add features soon.");
        // Closing the box and settling again brings home back, which the next pass needs to find
        // its button.
        Click("Message Box/Popup/OkButton");
        ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    }
    Click("Home/ShareButton");
    const std::vector<std::string> events = analytics->Names();
    EXPECT_NE(std::ranges::find(events, HomeState::EVENT_LOBBY_SHARE), events.end());
}

} // namespace
} // namespace test
