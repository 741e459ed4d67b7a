#include "platform/LocalGamesService.hpp"

#include "host/Button.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "support/TemporaryFolder.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr const char* BOARD = "CgkIq8Xv2NIYEAIQAQ";

// False if the object is missing, if it has no button, or if the click itself returns false.
bool Click(std::string_view path) {
    host::Object* object = host::Object::FindInScene(path);
    auto* button = object ? object->GetComponent<host::Button>() : nullptr;
    return button && button->Click();
}

class LocalGamesServiceTest : public ::testing::Test {
protected:
    LocalGamesServiceTest() { MakeService(); }

    void MakeService() {
        // The old service has to go first: a plain assignment would build the new one while the
        // old one still held the same folder.
        _service.reset();
        _service = std::make_unique<LocalGamesService>(_folder.Path());
        _service->Configure({true, {"profile"}});
    }

    // Asks for an interactive sign-in and answers the prompt with `button`; the completion's result.
    std::optional<bool> SignIn(const char* button = "SignInPrompt/SignInButton") {
        std::optional<bool> result;
        _service->Authenticate(false, [&result](bool success, const std::string&) { result = success; });
        // The prompt gets one frame to come up before its button is looked for.
        _world.Tick();
        EXPECT_TRUE(Click(button)) << button;
        _world.TickUntil([&] { return result.has_value(); }, 10);
        // Empty if no answer came within the tick limit, so comparing it with either true or false
        // fails.
        return result;
    }

    bool Report(std::int64_t score) {
        std::optional<bool> posted;
        _service->ReportScore(score, BOARD, [&posted](bool success) { posted = success; });
        _world.TickUntil([&] { return posted.has_value(); }, 10);
        // No answer within the limit counts as not posted.
        return posted.value_or(false);
    }

    LeaderboardScores Load(LeaderboardStart start, int rows) {
        std::optional<LeaderboardScores> loaded;
        _service->LoadScores(BOARD, start, rows, LeaderboardCollection::PUBLIC, LeaderboardTimeSpan::ALL_TIME,
                             [&loaded](const LeaderboardScores& scores) { loaded = scores; });
        _world.TickUntil([&] { return loaded.has_value(); }, 10);
        // Without an answer the caller gets a default-constructed value, not a test failure.
        return loaded.value_or(LeaderboardScores{});
    }

    TemporaryFolder _folder;
    test::TestWorld _world;
    // Declared last, so it is destroyed before the world and the folder it works with.
    std::unique_ptr<LocalGamesService> _service;
};

TEST_F(LocalGamesServiceTest, RefusedSignInLeavesNoPlayerId) {
    EXPECT_EQ(SignIn("SignInPrompt/NotNowButton"), false);
    EXPECT_FALSE(_service->IsAuthenticated());
    EXPECT_EQ(_service->PlayerId(), "");
    EXPECT_EQ(host::Object::FindInScene("SignInPrompt"), nullptr);
}

// A person reads a name, not the stored id; the name is the id's on every run, so stored ids keep theirs.
TEST_F(LocalGamesServiceTest, ThePromptNamesThePlayerByAReadableNameOfTheStoredId) {
    EXPECT_EQ(GamesDatabase::DisplayName("local-c8caa8dcc23ace07"), "Player 8240");
    EXPECT_EQ(GamesDatabase::DisplayName("local-0000000000000000"), "Player 1311");

    ASSERT_EQ(SignIn(), true);
    const std::string name = GamesDatabase::DisplayName(_service->PlayerId());
    _service->SignOut();
    _service->Authenticate(false, nullptr);
    _world.Tick();
    host::Object* message = host::Object::FindInScene("SignInPrompt/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<host::Text>()->text(), "Play as " + name + "?");
}

TEST_F(LocalGamesServiceTest, AcceptedSignInGivesTheFolderPlayerAndIsRememberedUntilSignOut) {
    ASSERT_EQ(SignIn(), true);
    const std::string id = _service->PlayerId();
    EXPECT_FALSE(id.empty());

    // A later run signs in silently as the same player.
    MakeService();
    std::optional<bool> silent;
    _service->Authenticate(true, [&silent](bool success, const std::string&) { silent = success; });
    _world.TickUntil([&] { return silent.has_value(); }, 10);
    EXPECT_EQ(silent, true);
    EXPECT_EQ(_service->PlayerId(), id);

    _service->SignOut();
    EXPECT_EQ(_service->PlayerId(), "");
    // Emptied first, because TickUntil would otherwise stop at once on the answer from the earlier
    // sign-in.
    silent.reset();
    _service->Authenticate(true, [&silent](bool success, const std::string&) { silent = success; });
    _world.TickUntil([&] { return silent.has_value(); }, 10);
    // Signing out also ends the remembered sign-in, so the silent attempt fails, and it does so
    // without putting up the prompt.
    EXPECT_EQ(silent, false);
    EXPECT_EQ(host::Object::FindInScene("SignInPrompt"), nullptr);
}

TEST_F(LocalGamesServiceTest, CompletionsArriveOnALaterFrameNeverInsideTheCall) {
    ASSERT_EQ(SignIn(), true);
    // A bare flag is used in place of the Report helper, which ticks the world and would hide a
    // completion that ran inside the call.
    bool called = false;
    _service->ReportScore(10, BOARD, [&called](bool) { called = true; });
    EXPECT_FALSE(called);
    _world.Tick();
    EXPECT_TRUE(called);
}

TEST_F(LocalGamesServiceTest, SignInsAskedWhileThePromptIsUpShareTheAnswer) {
    // Counts accepted answers. One click has to complete both requests, so a dropped request or a
    // second prompt would leave the count at 1.
    int answers = 0;
    _service->Authenticate(false,
                           [&answers](bool success, const std::string&) { answers += success ? 1 : 0; });
    _service->Authenticate(false,
                           [&answers](bool success, const std::string&) { answers += success ? 1 : 0; });
    _world.Tick();
    ASSERT_TRUE(Click("SignInPrompt/SignInButton"));
    _world.TickFrames(2);
    EXPECT_EQ(answers, 2);
}

TEST_F(LocalGamesServiceTest, ScoresArePostedOnlyWhileSignedInAndTheBestIsKept) {
    EXPECT_FALSE(Report(500));
    ASSERT_EQ(SignIn(), true);
    // The score reported while signed out was not kept for later.
    EXPECT_FALSE(Load(LeaderboardStart::PLAYER_CENTERED, 1).playerEntry);

    EXPECT_TRUE(Report(40));
    // A lower score is still reported as posted; it just does not replace the 40.
    EXPECT_TRUE(Report(30));
    const LeaderboardScores scores = Load(LeaderboardStart::PLAYER_CENTERED, 1);
    ASSERT_TRUE(scores.playerEntry);
    EXPECT_EQ(scores.playerEntry->value, 40);
    EXPECT_EQ(scores.playerEntry->userId, _service->PlayerId());
    EXPECT_EQ(scores.playerEntry->rank, 1);
}

TEST_F(LocalGamesServiceTest, LeaderboardScreenShowsTheBoardAndCloses) {
    _service->ShowLeaderboardUI(BOARD);
    EXPECT_EQ(host::Object::FindInScene("LeaderboardScreen"), nullptr) << "signed out: no screen";

    ASSERT_EQ(SignIn(), true);
    ASSERT_TRUE(Report(120));
    // The screen is looked up without a tick in between, so it has to be built inside this call,
    // unlike the results that come through callbacks.
    _service->ShowLeaderboardUI(BOARD);
    host::Object* rank = host::Object::FindInScene("LeaderboardScreen/PlayerRank");
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->GetComponent<host::Text>()->text(), "Your rank: 1   Your best: 120");
    // The player's own row reads "You" in place of the user id.
    EXPECT_EQ(host::Object::FindInScene("LeaderboardScreen/Row0")->GetComponent<host::Text>()->text(),
              "1. You   120");
    ASSERT_TRUE(Click("LeaderboardScreen/CloseButton"));
    _world.Tick();
    EXPECT_EQ(host::Object::FindInScene("LeaderboardScreen"), nullptr);
}

// A phone turned while a sheet is open: the sheet takes the other layout at once, and it still works.
TEST_F(LocalGamesServiceTest, AnOpenSheetTakesTheNewLayoutWhenTheWindowTurns) {
    const auto at = [](std::string_view path) { return host::Object::FindInScene(path)->position().XY(); };
    const auto width = [](std::string_view path) { return host::Object::FindInScene(path)->size().x; };
    std::optional<bool> answer;
    _service->Authenticate(false, [&answer](bool success, const std::string&) { answer = success; });
    _world.Tick();
    // Landscape: the answers side by side.
    EXPECT_FLOAT_EQ(at("SignInPrompt/NotNowButton").y, at("SignInPrompt/SignInButton").y);
    const float wideTitle = width("SignInPrompt/Title");

    _world.app().SetScreenSize({1080.0f, 2340.0f});
    _world.Tick();
    // Upright: one above the other, "Sign in" first, the texts as narrow as the sheet.
    EXPECT_FLOAT_EQ(at("SignInPrompt/NotNowButton").x, at("SignInPrompt/SignInButton").x);
    EXPECT_GT(at("SignInPrompt/SignInButton").y, at("SignInPrompt/NotNowButton").y);
    EXPECT_LT(width("SignInPrompt/Title"), wideTitle);
    EXPECT_LT(width("SignInPrompt/Message"), wideTitle);
    // A finger where the button now is answers the prompt.
    _world.Tap(at("SignInPrompt/SignInButton"));
    _world.TickUntil([&] { return answer.has_value(); }, 10);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(host::Object::FindInScene("SignInPrompt"), nullptr);

    ASSERT_TRUE(Report(120));
    _service->ShowLeaderboardUI(BOARD);
    _world.Tick();
    const float uprightRow = width("LeaderboardScreen/Row0");
    _world.app().SetScreenSize({2340.0f, 1080.0f});
    _world.Tick();
    // Landscape again: the rows widen with the sheet and keep what they say.
    EXPECT_GT(width("LeaderboardScreen/Row0"), uprightRow);
    EXPECT_FLOAT_EQ(width("LeaderboardScreen/PlayerRank"), width("LeaderboardScreen/Row0"));
    EXPECT_EQ(host::Object::FindInScene("LeaderboardScreen/Row0")->GetComponent<host::Text>()->text(),
              "1. You   120");
    EXPECT_EQ(host::Object::FindInScene("LeaderboardScreen/PlayerRank")->GetComponent<host::Text>()->text(),
              "Your rank: 1   Your best: 120");
    _world.Tap(at("LeaderboardScreen/CloseButton"));
    _world.Tick();
    EXPECT_EQ(host::Object::FindInScene("LeaderboardScreen"), nullptr);
}

TEST_F(LocalGamesServiceTest, SavedGameRoundTripThroughHandles) {
    struct Opened {
        SavedGameStatus status;
        SavedGame game;
    };
    const auto open = [this] {
        std::optional<Opened> opened;
        _service->OpenSavedGame("userdata", DataSource::READ_CACHE_OR_NETWORK,
                                ConflictStrategy::USE_LONGEST_PLAYTIME,
                                [&opened](SavedGameStatus status, const SavedGame& game) {
                                    opened = Opened{status, game};
                                });
        _world.TickUntil([&] { return opened.has_value(); }, 10);
        // Throws if no answer came within the limit, so the test fails here and does not go on
        // with an empty result.
        return opened.value();
    };
    const auto commit = [this](const SavedGame& game, std::vector<std::uint8_t> data) {
        std::optional<SavedGameStatus> written;
        // Every commit in this test carries the same played time and description, which are looked
        // for again after reopening.
        _service->CommitUpdate(game, {90s, "Saved game at noon"}, std::move(data),
                               [&written](SavedGameStatus status, const SavedGame&) { written = status; });
        _world.TickUntil([&] { return written.has_value(); }, 10);
        return written.value();
    };

    // Before the sign-in the request is still answered through its callback, with a refusal.
    EXPECT_EQ(open().status, SavedGameStatus::NOT_AUTHORIZED);
    ASSERT_EQ(SignIn(), true);
    const Opened opened = open();
    ASSERT_EQ(opened.status, SavedGameStatus::SUCCESS);
    // Zero bytes at the start and in the middle show that the data is kept by length and does not
    // end at the first NUL.
    const std::vector<std::uint8_t> bytes{0x00, 0x01, 0xff, 0x00, 0x7f};
    EXPECT_EQ(commit(opened.game, bytes), SavedGameStatus::SUCCESS);
    // A handle serves one commit.
    EXPECT_EQ(commit(opened.game, bytes), SavedGameStatus::BAD_INPUT);

    // The first commit used up the old handle, so the stored version is reached through a new one.
    const Opened reopened = open();
    EXPECT_EQ(reopened.game.playedTime, 90s);
    EXPECT_EQ(reopened.game.description, "Saved game at noon");
    std::optional<std::vector<std::uint8_t>> read;
    _service->ReadBinaryData(reopened.game,
                             [&read](SavedGameStatus status, const std::vector<std::uint8_t>& data) {
                                 // On any other status the optional stays empty, so a failed read
                                 // differs from a read of no bytes and fails the comparison below.
                                 if (status == SavedGameStatus::SUCCESS) {
                                     read = data;
                                 }
                             });
    _world.TickUntil([&] { return read.has_value(); }, 10);
    EXPECT_EQ(read, bytes);
}

TEST_F(LocalGamesServiceTest, UnusableStoreLeavesTheGameSignedOut) {
    // Drops the fixture's working service before the capture starts, so the log line counted below
    // comes from the new one.
    _service.reset();
    // The data folder is a file: the store can neither be opened nor made.
    TemporaryFolder::WriteFile(_folder.Path() / "data", "a file");
    // Started before the service is built, so the count of one covers construction and the sign-in
    // attempt together.
    host::HostLogCapture capture;
    _service = std::make_unique<LocalGamesService>(_folder.Path() / "data");
    std::optional<std::string> message;
    // Even an interactive request is refused with a message here, and the player is never shown a
    // prompt that could not succeed.
    _service->Authenticate(false, [&message](bool success, const std::string& text) {
        EXPECT_FALSE(success);
        message = text;
    });
    _world.TickUntil([&] { return message.has_value(); }, 10);
    EXPECT_EQ(message, "The games service is not available");
    EXPECT_EQ(host::Object::FindInScene("SignInPrompt"), nullptr);
    EXPECT_EQ(capture.Count("Games service:"), 1u);
}

} // namespace
} // namespace platform
