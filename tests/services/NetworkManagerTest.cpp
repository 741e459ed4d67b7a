/*
 * Checks the facade through which the game signs in, shows the leaderboard, reports scores, shares
 * its text and stores saved games. Apart from the check on calls made before start-up, the tests
 * run StartFacade first, because Init attaches the controllers that the facade passes its calls
 * to. Many answers arrive in later frames, so the world is ticked between a request and its check.
 * Clicks on the prompt's buttons play the part of the player, and captured log lines show outcomes
 * that are not returned.
 */
#include "services/NetworkManager.hpp"

#include "host/Text.hpp"
#include "platform/Clipboard.hpp"
#include "platform/GamesDatabase.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/GooglePlayServiceInfo.hpp"
#include "services/ServicesWorld.hpp"

#include <optional>

namespace {

class NetworkManagerTest : public ServicesWorld {
protected:
    // Signs in through the prompt, answering with `button`.
    std::optional<bool> SignIn(NetworkManager* facade, const char* button) {
        // Stays empty when no answer comes within the wait, so callers can tell silence from a
        // refusal, which gives false.
        std::optional<bool> result;
        facade->SignIn([&result](bool success) { result = success; });
        _world->Tick();
        // A non-fatal check is used because the function returns a value, which rules out the
        // ASSERT macros.
        EXPECT_TRUE(Click(button));
        _world->TickUntil([&] { return result.has_value(); }, 10);
        return result;
    }

    static bool LeaderboardShown() { return host::Object::FindInScene("LeaderboardScreen") != nullptr; }
};

TEST_F(NetworkManagerTest, IsLoggedInIsFalseUntilStartUpAttachedTheControllers) {
    // Instance() alone gives a facade without controllers; they appear only once Init has run.
    NetworkManager* facade = NetworkManager::Instance();
    EXPECT_FALSE(facade->IsLoggedIn());
    EXPECT_EQ(facade->GooglePlayServiceCtrl(), nullptr);
    {
        // Calls that need the controllers are refused, with one line however many come.
        host::HostLogCapture capture;
        EXPECT_EQ(facade->GetUserId(), "");
        facade->SetScoreToLeaderBorad(10);
        facade->ShowInterstitialAd("interstitial_challengemode_ending", nullptr);
        EXPECT_EQ(capture.Count("was called before Init"), 1u);
    }
    StartFacade();
    EXPECT_NE(facade->GooglePlayServiceCtrl(), nullptr);
    EXPECT_NE(facade->GoogleMobileAdsCtrl(), nullptr);
    // The controller is a component on the facade's own object, not on an object of its own.
    EXPECT_EQ(facade->GooglePlayServiceCtrl()->gameObject(), facade->gameObject());
    // Start-up makes sure analytics exists.
    EXPECT_NE(host::Object::FindInScene("AnalyticsManager"), nullptr);
    // Having the controllers does not mean being signed in, so the id is still empty.
    EXPECT_EQ(facade->GetUserId(), "");
}

TEST_F(NetworkManagerTest, SignInLogsTheStateAndTheOutcome) {
    NetworkManager* facade = StartFacade();
    host::HostLogCapture capture;
    // An empty optional is not equal to false, so a sign-in that was never answered fails here as
    // well.
    EXPECT_EQ(SignIn(facade, "SignInPrompt/NotNowButton"), false);
    EXPECT_EQ(capture.Count("vantu LogIn IsAuthenticated : False"), 1u);
    EXPECT_EQ(capture.Count("vantu Login failed| msg : The player declined to sign in"), 1u);
    EXPECT_EQ(facade->GetUserId(), "");

    EXPECT_EQ(SignIn(facade, "SignInPrompt/SignInButton"), true);
    const std::string id = facade->GetUserId();
    EXPECT_FALSE(id.empty());
    // The line is put together from the id just read, because the test does not fix which player
    // signs in.
    EXPECT_EQ(capture.Count("vantu Login Sucess : " + id + "| msg : Signed in as " +
                            platform::GamesDatabase::DisplayName(id)),
              1u);

    facade->SignOut();
    // No frame runs after SignOut, so signing out has to take effect within the call.
    EXPECT_FALSE(facade->IsLoggedIn());
    EXPECT_EQ(facade->GetUserId(), "");
}

TEST_F(NetworkManagerTest, LeaderboardSignsInFirstAndShowsOnlyAfterSuccess) {
    NetworkManager* facade = StartFacade();
    facade->ShowLeaderBoard();
    _world->Tick();
    ASSERT_TRUE(Click("SignInPrompt/NotNowButton"));
    // These frames give the leaderboard time to open by mistake after the refusal.
    _world->TickFrames(3);
    EXPECT_FALSE(LeaderboardShown());

    facade->ShowLeaderBoard();
    _world->Tick();
    ASSERT_TRUE(Click("SignInPrompt/SignInButton"));
    _world->TickFrames(3);
    EXPECT_TRUE(LeaderboardShown());

    // The screen has to be closed first, or the last check would pass on the one still open from
    // the request before.
    ASSERT_TRUE(Click("LeaderboardScreen/CloseButton"));
    _world->Tick();
    // Signed in now: straight to the screen.
    facade->ShowLeaderBoard();
    // Checked without a tick: once signed in, the screen must be there when the call returns.
    EXPECT_TRUE(LeaderboardShown());
}

TEST_F(NetworkManagerTest, ScoreReportedWhileSignedOutNeverReachesTheBoard) {
    NetworkManager* facade = StartFacade();
    host::HostLogCapture capture;
    facade->SetScoreToLeaderBorad(900);
    _world->TickFrames(3);
    // The request is logged even when signed out, so this line shows only that the call was made.
    // The absence of "Update Score" is what shows that no report was answered.
    EXPECT_EQ(capture.Count("vantu AddScoreToLeaderBorad : 900"), 1u);
    EXPECT_EQ(capture.Count("Update Score"), 0u);

    ASSERT_EQ(SignIn(facade, "SignInPrompt/SignInButton"), true);
    // 300 is lower than the 900 reported while signed out, so a board that had kept 900 as the
    // best score would not show 300 below.
    facade->SetScoreToLeaderBorad(300);
    _world->TickFrames(2);
    EXPECT_EQ(capture.Count("Update Score Success"), 1u);

    capture.Clear();
    // The result is read from the log, where rank, raw value and formatted value share one line.
    facade->GooglePlayServiceCtrl()->GetLeaderboardScore();
    _world->TickFrames(2);
    EXPECT_EQ(
        capture.Count("vantu " + facade->GetUserId() + " / rank: 1 / value :300 / formattedValue : 300"), 1u);
}

TEST_F(NetworkManagerTest, ShareTextIsExactAndGoesToTheShareSheet) {
    // Written out in full, with its spaces and line breaks, so that any change to the shared
    // wording fails the test.
    const std::string expected = "Find different points in the two pictures !! \"Duplora\" \n\n "
                                 "https://play.google.com/store/apps/details?id=com.vantu.qmzx";
    EXPECT_EQ(NetworkManager::ShareText(), expected);
    NetworkManager* facade = StartFacade();
    facade->AppShare();
    // On the clipboard the text follows a title line of its own.
    EXPECT_EQ(platform::Clipboard::Text(), "Duplora\n" + expected);
    EXPECT_NE(host::Object::FindInScene("ShareNotice"), nullptr);
}

TEST_F(NetworkManagerTest, SavedGameRequestsRoundTripThroughTheController) {
    NetworkManager* facade = StartFacade();
    ASSERT_EQ(SignIn(facade, "SignInPrompt/SignInButton"), true);
    GooglePlayServiceCtrl* games = facade->GooglePlayServiceCtrl();

    std::optional<platform::SavedGame> opened;
    games->OpenSavedGameForCloud(
        "userdata", [&opened](platform::SavedGameStatus status, const platform::SavedGame& game) {
            // `opened` is filled only on success, so the assertion after the wait catches both an
            // error status and a missing answer.
            if (status == platform::SavedGameStatus::SUCCESS) {
                opened = game;
            }
        });
    _world->TickUntil([&] { return opened.has_value(); }, 10);
    ASSERT_TRUE(opened);

    // The zero byte and 0xff would expose code that treats the content as text, for instance by
    // stopping at the first zero.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 0xff};
    std::optional<platform::SavedGameStatus> written;
    games->CommitSavedGame(
        *opened, bytes, std::chrono::hours(13), "Saved game at 1/2/2025 1:00:00 PM",
        [&written](platform::SavedGameStatus status, const platform::SavedGame&) { written = status; });
    _world->TickUntil([&] { return written.has_value(); }, 10);
    EXPECT_EQ(written, platform::SavedGameStatus::SUCCESS);

    // Without the reset the next wait would end at once on the old game, whose details were read
    // before the write.
    opened.reset();
    games->OpenSavedGameForCloud(
        "userdata", [&opened](platform::SavedGameStatus, const platform::SavedGame& game) { opened = game; });
    _world->TickUntil([&] { return opened.has_value(); }, 10);
    std::optional<std::vector<std::uint8_t>> read;
    games->ReadSavedGame(
        *opened, [&read](platform::SavedGameStatus, const std::vector<std::uint8_t>& data) { read = data; });
    _world->TickUntil([&] { return read.has_value(); }, 10);
    EXPECT_EQ(read, bytes);
    // The game comes from the second open, so the 13 hours must have been stored along with the
    // bytes.
    EXPECT_EQ(opened->playedTime, std::chrono::hours(13));
}

} // namespace
