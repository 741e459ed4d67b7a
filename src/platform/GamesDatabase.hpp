#pragma once

#include "platform/GamesService.hpp"
#include "platform/SqliteStatement.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace platform {

// The local games service's store: one SQLite file holding the local player, the leaderboards and the
// named saved games. Names and bytes from callers go in through bound parameters and come back
// verbatim; what is read back is checked against the same bounds as what is written.
//
// A file that is not ours (not a database, damaged, another schema) is moved aside and replaced by a
// fresh one. A file that another program holds locked, or that cannot be opened for a reason of the
// environment (disk full, I/O error, read-only folder, no permission), is left untouched and the store
// stays closed for this run. Each is reported once. A closed store refuses every operation, and a write
// that fails (no space) is rolled back and reported to its caller, so what was stored stays. Used from
// one thread.
class GamesDatabase {
public:
    static constexpr std::size_t MAX_NAME_BYTES = 100;
    static constexpr std::size_t MAX_DESCRIPTION_BYTES = 1024;
    static constexpr std::size_t MAX_DATA_BYTES = 3 * 1024 * 1024;

    struct SavedGameResult {
        SavedGameStatus status = SavedGameStatus::INTERNAL_ERROR;
        SavedGame game;
    };
    struct ReadResult {
        SavedGameStatus status = SavedGameStatus::INTERNAL_ERROR;
        std::vector<std::uint8_t> data;
    };

    explicit GamesDatabase(std::filesystem::path path);
    ~GamesDatabase();
    GamesDatabase(const GamesDatabase&) = delete;
    GamesDatabase& operator=(const GamesDatabase&) = delete;

    bool IsOpen() const { return _db != nullptr; }
    // The local player's id, made once per file and kept in it; empty while closed.
    const std::string& PlayerId() const { return _playerId; }
    // The name a person reads for a player id, "Player 4821": the same for an id on every run and
    // machine, so ids stored long ago keep their names.
    static std::string DisplayName(std::string_view playerId);

    // Whether the player has signed in before and not signed out since (what a silent sign-in needs).
    bool HasConsent();
    bool SetConsent(bool consent);

    // Keeps the better of the stored and the reported score. False when refused or on failure.
    bool ReportScore(std::string_view leaderboardId, std::string_view playerId, std::int64_t value);
    // A page of the board, best first, with `playerId`'s own entry. Invalid on failure.
    LeaderboardScores LoadScores(std::string_view leaderboardId, std::string_view playerId,
                                 LeaderboardStart start, int rowCount);

    // Opens `name`, creating an empty saved game when there is none, after settling any conflicting
    // copies by `strategy`. The result's `handleId` is left for the caller.
    SavedGameResult OpenSavedGame(std::string_view name, ConflictStrategy strategy);
    // Writes a new version over `game`. When another commit came first since `game` was opened, the
    // bytes are kept as a conflicting copy for the next open to settle.
    SavedGameResult CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update,
                                    std::span<const std::uint8_t> data);
    ReadResult ReadSavedGame(std::string_view name);

private:
    enum class OpenOutcome { OPEN, LOCKED, DAMAGED, ENVIRONMENT };

    OpenOutcome TryOpen(std::string& reason);
    bool PrepareStatements();
    void Close();
    bool Execute(std::string_view sql);
    std::string ErrorText() const;
    void ReportFailure(std::string_view operation);
    bool Begin();
    bool Commit();
    void Rollback();
    SavedGameResult SelectSavedGame(std::string_view name);
    bool SettleConflicts(std::string_view name, ConflictStrategy strategy);
    LeaderboardEntry ReadEntry(const SqliteStatement& statement) const;

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    std::string _playerId;

    SqliteStatement _begin;
    SqliteStatement _commit;
    SqliteStatement _rollback;
    SqliteStatement _selectMeta;
    SqliteStatement _upsertMeta;
    SqliteStatement _upsertScore;
    SqliteStatement _selectPlayerScore;
    SqliteStatement _countAhead;
    SqliteStatement _selectScorePage;
    SqliteStatement _selectGame;
    SqliteStatement _insertGame;
    SqliteStatement _updateGame;
    SqliteStatement _insertConflict;
    SqliteStatement _selectLongestConflict;
    SqliteStatement _promoteConflict;
    SqliteStatement _deleteConflicts;
    SqliteStatement _readGame;
};

} // namespace platform
