/*
 * Drives the settings and pause popups through their buttons and checks the sign-in state, the
 * screen stack and the parameters a retried game gets. Each test first calls StartAt, which for
 * Home also answers the sign-in prompt of the first load with "Not now", so the tests begin signed
 * out. A click only starts a screen change, so the tests run frames until Settled holds before
 * they read the stack.
 */
#include "buildinfo/BuildManager.hpp"
#include "host/Application.hpp"
#include "host/RuntimePlatform.hpp"
#include "screens/MenusWorld.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

class MenuPopupsTest : public MenusWorld {
protected:
    void OpenSettings() {
        Click("Home/Safe/SettingsButton");
        ASSERT_TRUE(RunUntil([this] { return Settled() && Top() == SettingsState::STATE_NAME; }));
    }

    // Reads the object's own flag; the path must exist, as the result of Find is used unchecked.
    bool Active(const std::string& path) const { return canvas->Find(path)->activeSelf(); }
};

TEST_F(MenuPopupsTest, TwoQuickSignInPressesStartOneSignInAndSignOutMirrorsTheService) {
    StartAt(HomeState::STATE_NAME);
    OpenSettings();
    EXPECT_TRUE(Active("Settings/Popup/SignInButton"));
    EXPECT_FALSE(Active("Settings/Popup/SignOutButton"));

    Click("Settings/Popup/SignInButton");
    EXPECT_TRUE(settings->waitSignIn());
    EXPECT_FALSE(canvas->Find("Settings/Popup/SignInButton")->GetComponent<host::Button>()->Click());
    // Calling SignIn directly goes round the button, which already refuses clicks, so the state
    // itself has to drop the second request.
    settings->SignIn();
    world.Tick();
    ASSERT_NE(Prompt(), nullptr);
    // The prompt sits at the root of the scene, not under the screens' canvas, so its button has
    // exactly one ancestor.
    EXPECT_EQ(host::Object::FindInScene("SignInPrompt/SignInButton")->parent()->parent(), nullptr);
    AnswerSignIn(true);
    world.Tick();
    EXPECT_FALSE(settings->waitSignIn());
    EXPECT_TRUE(NetworkManager::Instance()->IsLoggedIn());
    EXPECT_FALSE(Active("Settings/Popup/SignInButton"));
    EXPECT_TRUE(Active("Settings/Popup/SignOutButton"));
    // One prompt was asked for, and it is gone with its answer.
    EXPECT_EQ(Prompt(), nullptr);

    Click("Settings/Popup/SignOutButton");
    EXPECT_FALSE(NetworkManager::Instance()->IsLoggedIn());
    EXPECT_TRUE(Active("Settings/Popup/SignInButton"));
    EXPECT_TRUE(canvas->Find("Settings/Popup/SignInButton")->GetComponent<host::Button>()->interactable());
}

TEST_F(MenuPopupsTest, AFailedSignInLeavesTheSignInButtonReadyAndCloseReturnsHome) {
    StartAt(HomeState::STATE_NAME);
    OpenSettings();
    Click("Settings/Popup/SignInButton");
    world.Tick();
    AnswerSignIn(false);
    world.Tick();
    EXPECT_TRUE(Active("Settings/Popup/SignInButton"));
    EXPECT_TRUE(canvas->Find("Settings/Popup/SignInButton")->GetComponent<host::Button>()->interactable());
    Click("Settings/Popup/CloseButton");
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
}

struct PlatformCase {
    const char* name;
    host::RuntimePlatform platform;
    bool desktop;
};

class PauseDeveloperButtons : public MenusWorld, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PauseDeveloperButtons, ShowOnlyInDevelopmentBuildsOffThePhones) {
    world.app().SetPlatform(GetParam().platform);
    StartAt(HomeState::STATE_NAME);
    // In a build that is not a development build all three cases expect false, the desktop one
    // included.
    EXPECT_EQ(canvas->Find("Pause/Popup/CheatRoot")->activeSelf(),
              GetParam().desktop && BuildManager::Instance()->IsDevBuild());
}

INSTANTIATE_TEST_SUITE_P(Platforms, PauseDeveloperButtons,
                         ::testing::Values(PlatformCase{"android", host::RuntimePlatform::Android, false},
                                           PlatformCase{"ios", host::RuntimePlatform::IOS, false},
                                           PlatformCase{"desktop", host::RuntimePlatform::Other, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuPopupsTest, PauseGoesHomeOrRetriesTheGameWithItsOwnParameters) {
    StartAt(HomeState::STATE_NAME);
    Click("Home/ChallengeButton");
    ASSERT_TRUE(RunUntil([this] { return Settled() && Top() == "InGame"; }));
    const State::Params gameArgs = inGame->lastArgs;
    ASSERT_TRUE(manager->PushState(PauseState::STATE_NAME, gameArgs));
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    Click("Pause/Popup/RetryButton");
    // The first load came from the challenge button, so a count of 2 proves the retry loaded the
    // game again; Settled alone could hold before that.
    ASSERT_TRUE(RunUntil([this] { return Settled() && inGame->loads == 2; }));
    EXPECT_EQ(StackNames(), std::vector<std::string>{"InGame"});
    EXPECT_EQ(inGame->lastArgs, gameArgs);

    ASSERT_TRUE(manager->PushState(PauseState::STATE_NAME, gameArgs));
    ASSERT_TRUE(RunUntil([this] { return Settled(); }));
    Click("Pause/Popup/HomeButton");
    ASSERT_TRUE(RunUntil([this] { return Settled() && Top() == "Home"; }));
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Home"});
}

} // namespace
} // namespace test
