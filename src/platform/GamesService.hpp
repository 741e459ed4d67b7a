#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How a saved-game request ended. Callers tell success apart from everything else; the other values
// only say why, for the log.
enum class SavedGameStatus { SUCCESS, NOT_AUTHORIZED, BAD_INPUT, INTERNAL_ERROR };

// Where an opened saved game may come from. A local store has only one source, so both read the same.
enum class DataSource { READ_CACHE_OR_NETWORK, READ_NETWORK_ONLY };

// Which copy wins when two copies of one saved game conflict.
enum class ConflictStrategy { USE_LONGEST_PLAYTIME, USE_ORIGINAL };

enum class LeaderboardStart { PLAYER_CENTERED, TOP_SCORES };
enum class LeaderboardCollection { PUBLIC, SOCIAL };
enum class LeaderboardTimeSpan { DAILY, WEEKLY, ALL_TIME };

struct GamesServiceConfig {
    bool savedGamesEnabled = false;
    std::vector<std::string> scopes;
};

struct LeaderboardEntry {
    std::string userId;
    std::int64_t rank = 0;
    std::int64_t value = 0;
    std::string formattedValue;
};

struct LeaderboardScores {
    bool valid = false;
    std::vector<LeaderboardEntry> entries;
    // The signed-in player's own entry; absent when the player has no score on the board yet.
    std::optional<LeaderboardEntry> playerEntry;
};

// The service's handle to an opened saved game. It stays usable for reading until it is committed;
// a commit consumes it.
struct SavedGame {
    std::string name;
    std::int64_t handleId = 0;
    std::int64_t version = 0;
    std::chrono::milliseconds playedTime{0};
    std::string description;
};

struct SavedGameUpdate {
    std::chrono::milliseconds playedTime{0};
    std::string description;
};

// The online games service: sign-in, one or more leaderboards and named binary saved games.
//
// Lifecycle: `Configure` once, then `SetDebugLogEnabled` and `Activate`, before any other call. Every
// call is made on the main loop, and every completion is delivered on the main loop, never inside the
// call that asked for it (so a caller may start a request while handling a completion). A completion
// is delivered exactly once, unless the service is destroyed first. Completions must not destroy the
// service.
class GamesService {
public:
    using AuthenticateCallback = std::function<void(bool success, const std::string& message)>;
    using ScoreCallback = std::function<void(bool success)>;
    using ScoresCallback = std::function<void(const LeaderboardScores& scores)>;
    using SavedGameCallback = std::function<void(SavedGameStatus status, const SavedGame& game)>;
    using ReadCallback = std::function<void(SavedGameStatus status, const std::vector<std::uint8_t>& data)>;

    virtual ~GamesService() = default;

    virtual void Configure(const GamesServiceConfig& config) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes this service the host's social interface.
    virtual void Activate() = 0;

    // An interactive sign-in may ask the player; a silent one never does and fails when it would have to.
    virtual void Authenticate(bool silent, AuthenticateCallback onDone) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;
    // The signed-in player's id; empty while signed out.
    virtual std::string PlayerId() const = 0;

    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, ScoreCallback onDone) = 0;
    virtual void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                            LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                            ScoresCallback onDone) = 0;

    virtual void OpenSavedGame(const std::string& name, DataSource source, ConflictStrategy strategy,
                               SavedGameCallback onDone) = 0;
    virtual void CommitUpdate(const SavedGame& game, const SavedGameUpdate& update,
                              std::vector<std::uint8_t> data, SavedGameCallback onDone) = 0;
    virtual void ReadBinaryData(const SavedGame& game, ReadCallback onDone) = 0;
};

} // namespace platform
