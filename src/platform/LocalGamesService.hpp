#pragma once

#include "platform/GamesDatabase.hpp"
#include "platform/GamesService.hpp"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace host {
class Object;
}

namespace platform {

// The desktop games service, on a local SQLite file (`<data dir>/games.sqlite`, or memory without a
// data folder). One local player per data folder; one leaderboard per id keeping each player's best;
// named saved games with conflicting copies settled on open.
//
// An interactive sign-in shows a prompt overlay with two buttons, "SignInPrompt/SignInButton" and
// "SignInPrompt/NotNowButton"; the leaderboard screen is "LeaderboardScreen" with
// "LeaderboardScreen/CloseButton". Completions are queued and delivered in the update phase of a later
// frame, on the main loop. A store that could not be opened leaves the service signed out: every
// sign-in fails with a message.
class LocalGamesService final : public GamesService {
public:
    static constexpr std::string_view FILE_NAME = "games.sqlite";
    static constexpr int LEADERBOARD_ROWS = 10;

    // Without a data folder the store lives in memory for the life of the service.
    explicit LocalGamesService(const std::filesystem::path& dataDirectory);
    LocalGamesService();
    ~LocalGamesService() override;
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    void Configure(const GamesServiceConfig& config) override;
    void SetDebugLogEnabled(bool enabled) override { _debugLog = enabled; }
    void Activate() override;

    void Authenticate(bool silent, AuthenticateCallback onDone) override;
    bool IsAuthenticated() const override { return _signedIn; }
    void SignOut() override;
    std::string PlayerId() const override;

    void ShowLeaderboardUI(const std::string& leaderboardId) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId, ScoreCallback onDone) override;
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                    ScoresCallback onDone) override;

    void OpenSavedGame(const std::string& name, DataSource source, ConflictStrategy strategy,
                       SavedGameCallback onDone) override;
    void CommitUpdate(const SavedGame& game, const SavedGameUpdate& update, std::vector<std::uint8_t> data,
                      SavedGameCallback onDone) override;
    void ReadBinaryData(const SavedGame& game, ReadCallback onDone) override;

    // Runs the completions that are due; the frame hook calls it once per frame.
    void DeliverCompletions();

private:
    explicit LocalGamesService(std::unique_ptr<GamesDatabase> database);

    void Post(std::function<void()> completion);
    void DebugLine(const std::string& line) const;
    void ShowSignInPrompt();
    void AnswerSignIn(bool accepted);
    bool SavedGamesAllowed(const char* operation) const;

    std::unique_ptr<GamesDatabase> _database;
    bool _debugLog = false;
    bool _savedGamesEnabled = false;
    bool _signedIn = false;
    std::vector<AuthenticateCallback> _waitingSignIns;
    std::set<std::int64_t> _openHandles;
    std::int64_t _nextHandleId = 1;
    std::deque<std::function<void()>> _completions;
    std::weak_ptr<host::Object> _hook;
    std::weak_ptr<host::Object> _prompt;
    std::weak_ptr<host::Object> _leaderboard;
};

} // namespace platform
