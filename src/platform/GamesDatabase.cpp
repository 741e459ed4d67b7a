// The local games store. Sections: schema and helpers; opening, moving aside and closing; statements
// and transactions; the player's sign-in; leaderboards; saved games.

#include "platform/GamesDatabase.hpp"

#include "host/HostLog.hpp"
#include "host/RegularFile.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <random>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// Run in full at each open, so every statement has to tolerate objects that already exist. A
// player holds at most one row per leaderboard, and the index follows the page order of value
// descending, then player. Conflicts have no unique name, so several can wait for one saved game;
// their integer id grows with each insert while rows remain, which lets a later copy be told from
// an earlier one.
constexpr std::string_view SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS scores(
    leaderboard BLOB NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL,
    PRIMARY KEY(leaderboard, player));
CREATE INDEX IF NOT EXISTS scores_by_value ON scores(leaderboard, value DESC, player);
CREATE TABLE IF NOT EXISTS saved_games(
    name BLOB PRIMARY KEY, version INTEGER NOT NULL, played_ms INTEGER NOT NULL,
    description BLOB NOT NULL, data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS saved_game_conflicts(
    id INTEGER PRIMARY KEY, name BLOB NOT NULL, played_ms INTEGER NOT NULL,
    description BLOB NOT NULL, data BLOB NOT NULL);
)sql";

// These keys are stored in existing databases. Changing this one would make the next open find no
// id and create a new player, cut off from the scores stored under the old id.
constexpr std::string_view PLAYER_ID_KEY = "player_id";
constexpr std::string_view CONSENT_KEY = "consent";

// Ties share a rank, as on the games service's own boards.
constexpr std::string_view RANK_OF_S =
    "(SELECT COUNT(*) FROM scores s2 WHERE s2.leaderboard = s.leaderboard AND s2.value > s.value) + 1";

// Builds "local-" followed by 16 random hex digits, 22 characters and 64 random bits in all. The
// digits come straight from the random device, so there is no seed to manage, and nothing checks
// the id against those already stored.
std::string NewPlayerId() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    std::string id = "local-";
    for (int i = 0; i < 16; ++i) {
        id += "0123456789abcdef"[nibble(device)];
    }
    return id;
}

// The limit counts bytes and not characters, so a name in UTF-8 may reach it with fewer characters
// than the constant suggests.
bool IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= GamesDatabase::MAX_NAME_BYTES;
}

// Tries "<path>.bad", then "<path>.bad.1", "<path>.bad.2" and so on, and returns the first name
// that does not exist. The search ends at ".bad.99", which is returned without a check. An error
// while looking counts as a free name, and the rename that follows then reports the trouble.
std::filesystem::path AsidePath(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code error;
    for (int n = 1; n < 100 && std::filesystem::exists(aside, error); ++n) {
        aside = path;
        aside += ".bad." + std::to_string(n);
    }
    return aside;
}

// The journal files belong to the database they were written for and must never meet a fresh one.
// False, with the reason, when the database itself could not be moved; its journals then stay too.
bool MoveWithJournals(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::string& reason) {
    std::error_code error;
    // The database goes first because its failure must leave the whole set together: returning
    // here means no journal has been touched yet.
    std::filesystem::rename(from, to, error);
    if (error) {
        reason = error.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path journal = from;
        journal += suffix;
        if (std::filesystem::exists(journal, error)) {
            // The suffix is added to the new name as well, because SQLite finds a journal by the
            // database's own name. With "games.db" moved to "games.db.bad", the log becomes
            // "games.db.bad-wal" and can still be read with its database.
            std::filesystem::path journalAside = to;
            journalAside += suffix;
            std::filesystem::rename(journal, journalAside, error);
        }
    }
    return true;
}

// What a failed open says about the file. Only a file that is not ours (not a database, damaged, or a
// database of another schema) is replaced; a failure of the disk, the folder or the memory says nothing
// about the file, so it stays as it is for a later run that has the space or the rights.
bool SaysTheFileIsDamaged(int code) {
    // Extended result codes keep the primary code in their low byte, so one comparison covers the
    // whole family: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_MISMATCH || primary == SQLITE_SCHEMA;
}

} // namespace

// Derives a display name from the id alone, so it need not be stored and is the same in every run.
// The number lies between 1000 and 9999, so different ids can share a name and it must not serve
// as a key. An empty id leaves the hash at its start value: 2166136261 % 9000 is 7261, giving
// "Player 8261".
std::string GamesDatabase::DisplayName(std::string_view playerId) {
    // FNV-1a, fixed by its definition (unlike std::hash), over the id's bytes.
    std::uint32_t hash = 2166136261U;
    for (const char c : playerId) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would give another hash on those platforms. The unsigned 32-bit product wraps around by
        // design.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return "Player " + std::to_string(1000U + hash % 9000U);
}

// Opens the store, replacing a damaged file at most once. Failures are logged and leave the object
// closed, and the calls that need the database then return false or an empty result, so the owner
// needs no error handling of its own here.
GamesDatabase::GamesDatabase(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code error;
    if (_path.has_parent_path()) {
        // The error is not examined: if the folder could not be made, the open below fails and
        // supplies the reason for the log.
        std::filesystem::create_directories(_path.parent_path(), error);
    }
    std::string reason;
    OpenOutcome outcome = TryOpen(reason);
    if (outcome == OpenOutcome::DAMAGED) {
        // The old file is renamed and not deleted, so whatever it held can still be recovered by
        // hand.
        const std::filesystem::path aside = AsidePath(_path);
        std::string moveError;
        if (!MoveWithJournals(_path, aside, moveError)) {
            host::HostLog::Write(host::LogLevel::ERROR, "Games service: " + _path.string() +
                                                            " is not a usable database (" + reason +
                                                            ") and cannot be moved aside (" + moveError +
                                                            "); it is left as it is and you play signed out");
            return;
        }
        host::HostLog::Write(host::LogLevel::ERROR,
                             "Games service: " + _path.string() + " is not a usable database (" + reason +
                                 "); moved aside to " + aside.string() + " and started afresh, signed out");
        // The name is vacant now, so this attempt creates a new database with a new player id and
        // no stored consent, which is why the message says signed out.
        outcome = TryOpen(reason);
        if (outcome == OpenOutcome::OPEN) {
            return;
        }
        // Reported already; a fresh file that fails too is only said once more below.
    }
    if (outcome == OpenOutcome::LOCKED) {
        host::HostLog::Write(host::LogLevel::ERROR, "Games service: " + _path.string() +
                                                        " is locked by another program; playing signed out");
    } else if (outcome != OpenOutcome::OPEN) {
        host::HostLog::Write(host::LogLevel::ERROR,
                             "Games service: cannot open " + _path.string() + " (" + reason +
                                 "); it is left untouched and you play signed out until the disk or folder "
                                 "allows it");
    }
}

GamesDatabase::~GamesDatabase() {
    Close();
}

// Makes one attempt and sorts the result into open, locked, damaged or a fault of the
// surroundings. Only OPEN leaves a connection behind. Schema, prepared statements, player id and
// integrity check share one transaction, so a new file is either set up completely or holds none
// of it. The caller may move the file away on DAMAGED, so that answer is reserved for files that
// existed beforehand.
GamesDatabase::OpenOutcome GamesDatabase::TryOpen(std::string& reason) {
    Close();
    // Only a regular file is opened: a link at the name would move the database and its journals to
    // another folder, and a FIFO would hold the first read for ever. Such a thing is left as it is.
    host::RegularFile probe(_path, host::RegularFile::Mode::READ);
    // Closed before SQLite opens the file: closing any descriptor of a file lets go of every POSIX
    // lock the process holds on it, SQLite's included.
    probe.Close();
    // Problems of the kind OTHER are let through, so that SQLite makes its own attempt and names
    // the cause. A missing file is no problem, as the open below creates it.
    const host::RegularFile::Problem problem = probe.Failure();
    if (problem != host::RegularFile::Problem::NONE && problem != host::RegularFile::Problem::MISSING &&
        problem != host::RegularFile::Problem::OTHER) {
        reason = "it " + probe.Describe();
        return OpenOutcome::ENVIRONMENT;
    }
    // Has to be determined before SQLite creates the file. A file made by this very attempt cannot
    // be an old damaged one, so its failure is put down to the disk or folder.
    const bool existed = problem != host::RegularFile::Problem::MISSING;
    const int openCode = sqlite3_open_v2(
        _path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (openCode != SQLITE_OK) {
        // The text comes from the code and not from the connection, which may be null after a
        // failed open. SQLite can also hand back a connection along with the error, and that one
        // still has to be closed.
        reason = sqlite3_errstr(openCode);
        Close();
        return existed && SaysTheFileIsDamaged(openCode) ? OpenOutcome::DAMAGED : OpenOutcome::ENVIRONMENT;
    }
    sqlite3_extended_result_codes(_db, 1);

    // Each step below reads the file, so a foreign or damaged file fails here and not in play.
    int code =
        sqlite3_exec(_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    bool schemaReady = false;
    if (code == SQLITE_OK) {
        code = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) {
        code = sqlite3_exec(_db, std::string(SCHEMA).c_str(), nullptr, nullptr, nullptr);
        // CREATE ... IF NOT EXISTS accepts a table of the same name with other columns. Preparing
        // the statements exposes that: an unknown column gives SQLITE_ERROR, which counts as
        // damage in a file that existed.
        schemaReady = code == SQLITE_OK && PrepareStatements();
        if (code == SQLITE_OK && !schemaReady) {
            // The schema itself succeeded, so code still says OK. Without fetching the error of
            // the failed preparation, the classification at the end would see no failure.
            code = sqlite3_errcode(_db);
        }
    }
    if (schemaReady) {
        _selectMeta.BindText(1, PLAYER_ID_KEY);
        if (_selectMeta.Step() == SQLITE_ROW) {
            // The text is copied out before the reset, since column values are valid only while
            // the statement stands on its row.
            _playerId = _selectMeta.ColumnString(0);
        }
        _selectMeta.Reset();
        // A stored id that is empty or too long would be refused by ReportScore, so it is replaced
        // just as a missing one is.
        if (_playerId.empty() || _playerId.size() > MAX_NAME_BYTES) {
            _playerId = NewPlayerId();
            _upsertMeta.BindText(1, PLAYER_ID_KEY);
            _upsertMeta.BindText(2, _playerId);
            code = _upsertMeta.Step() == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(_db);
            _upsertMeta.Reset();
        }
    }
    if (schemaReady && code == SQLITE_OK) {
        // The check reports damage as rows of text, not as an error code.
        SqliteStatement check;
        // Runs ahead of the commit, so the tables and the id are not committed to a file that
        // fails the check. A sound database yields a single row with the text "ok".
        code = check.Prepare(_db, "PRAGMA quick_check");
        const int step = code == SQLITE_OK ? check.Step() : code;
        if (step == SQLITE_ROW && check.ColumnString(0) != "ok") {
            reason = check.ColumnString(0);
            Close();
            return existed ? OpenOutcome::DAMAGED : OpenOutcome::ENVIRONMENT;
        }
        code = step == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(_db);
        // The check must be gone before the shared failure path below, where a live statement
        // would make SQLite refuse to close the connection.
        check = SqliteStatement();
        if (code == SQLITE_OK) {
            code = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
        }
        if (code == SQLITE_OK) {
            return OpenOutcome::OPEN;
        }
    }
    // Message and code are taken before Close, because the message belongs to the connection.
    reason = sqlite3_errmsg(_db);
    const int primary = code & 0xff;
    Close();
    // Tested ahead of damage: a file in use by another program says nothing about its contents and
    // must not be moved aside.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return OpenOutcome::LOCKED;
    }
    return existed && SaysTheFileIsDamaged(code) ? OpenOutcome::DAMAGED : OpenOutcome::ENVIRONMENT;
}

// Compiles every statement once so that later calls only bind, step and reset. It needs the tables
// to exist already, and stops at the first failure so that the connection's error still describes
// it. A statement added here must be added to the list in Close as well.
bool GamesDatabase::PrepareStatements() {
    // The fragment refers to the outer table as s, so a query using it must give scores that
    // alias. Values 50, 40, 40 and 30 get the ranks 1, 2, 2 and 4.
    const std::string rank(RANK_OF_S);
    const std::array<std::pair<SqliteStatement*, std::string>, 17> statements{{
        {&_begin, "BEGIN IMMEDIATE"},
        {&_commit, "COMMIT"},
        {&_rollback, "ROLLBACK"},
        {&_selectMeta, "SELECT value FROM meta WHERE key = ?1"},
        {&_upsertMeta,
         "INSERT INTO meta(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&_upsertScore, "INSERT INTO scores(leaderboard, player, value) VALUES(?1, ?2, ?3) "
                        "ON CONFLICT(leaderboard, player) DO UPDATE SET value = max(value, excluded.value)"},
        {&_selectPlayerScore,
         "SELECT player, value, " + rank + " FROM scores s WHERE leaderboard = ?1 AND player = ?2"},
        {&_countAhead, "SELECT COUNT(*) FROM scores WHERE leaderboard = ?1 AND "
                       "(value > ?2 OR (value = ?2 AND player < ?3))"},
        {&_selectScorePage, "SELECT player, value, " + rank +
                                " FROM scores s WHERE leaderboard = ?1 ORDER BY value DESC, player ASC "
                                "LIMIT ?2 OFFSET ?3"},
        {&_selectGame, "SELECT version, played_ms, description FROM saved_games WHERE name = ?1"},
        {&_insertGame, "INSERT OR IGNORE INTO saved_games(name, version, played_ms, description, data) "
                       "VALUES(?1, 1, 0, ?2, ?2)"},
        {&_updateGame, "UPDATE saved_games SET version = version + 1, played_ms = ?2, description = ?3, "
                       "data = ?4 WHERE name = ?1"},
        {&_insertConflict,
         "INSERT INTO saved_game_conflicts(name, played_ms, description, data) VALUES(?1, ?2, ?3, ?4)"},
        {&_selectLongestConflict, "SELECT id, played_ms FROM saved_game_conflicts WHERE name = ?1 "
                                  "ORDER BY played_ms DESC, id DESC LIMIT 1"},
        {&_promoteConflict, "UPDATE saved_games SET version = version + 1, (played_ms, description, data) = "
                            "(SELECT played_ms, description, data FROM saved_game_conflicts WHERE id = ?2) "
                            "WHERE name = ?1"},
        {&_deleteConflicts, "DELETE FROM saved_game_conflicts WHERE name = ?1"},
        {&_readGame, "SELECT data FROM saved_games WHERE name = ?1"},
    }};
    for (const auto& [statement, sql] : statements) {
        if (statement->Prepare(_db, sql) != SQLITE_OK) {
            return false;
        }
    }
    return true;
}

// Returns the object to its unopened state and may be called repeatedly, since closing a null
// connection does nothing. TryOpen relies on it to undo a failed setup: SQLite rolls back a
// transaction that is still open when its connection closes.
void GamesDatabase::Close() {
    // Statements first: SQLite refuses to close a connection with live statements.
    for (SqliteStatement* statement :
         {&_begin, &_commit, &_rollback, &_selectMeta, &_upsertMeta, &_upsertScore, &_selectPlayerScore,
          &_countAhead, &_selectScorePage, &_selectGame, &_insertGame, &_updateGame, &_insertConflict,
          &_selectLongestConflict, &_promoteConflict, &_deleteConflicts, &_readGame}) {
        *statement = SqliteStatement();
    }
    sqlite3_close(_db);
    _db = nullptr;
    // The id goes with the connection, so a closed store does not keep presenting a player from a
    // file it could not use.
    _playerId.clear();
}

std::string GamesDatabase::ErrorText() const {
    return _db ? sqlite3_errmsg(_db) : "closed";
}

void GamesDatabase::ReportFailure(std::string_view operation) {
    host::HostLog::Write(host::LogLevel::WARNING,
                         "Games service: " + std::string(operation) + " failed (" + ErrorText() + ")");
}

// Starts a write transaction. With the lock held from the start, what a caller reads inside it
// cannot be changed by another connection before its own write.
bool GamesDatabase::Begin() {
    const bool done = _begin.Step() == SQLITE_DONE;
    _begin.Reset();
    return done;
}

// A failed COMMIT, for instance on a busy database, can leave the transaction open. It is rolled
// back here, because otherwise the next Begin would fail inside it.
bool GamesDatabase::Commit() {
    const bool done = _commit.Step() == SQLITE_DONE;
    _commit.Reset();
    if (!done) {
        Rollback();
    }
    return done;
}

void GamesDatabase::Rollback() {
    // Some errors, such as a full disk, make SQLite roll back by itself, and a ROLLBACK without a
    // transaction is an error. Autocommit being on means none is open, so callers may call this
    // even after Commit has already cleaned up.
    if (!sqlite3_get_autocommit(_db)) {
        _rollback.Step();
        _rollback.Reset();
    }
}

// Only a stored "1" counts as consent. A missing row, another value, a read error and a closed
// database all mean no.
bool GamesDatabase::HasConsent() {
    if (!IsOpen()) {
        return false;
    }
    _selectMeta.BindText(1, CONSENT_KEY);
    const bool consent = _selectMeta.Step() == SQLITE_ROW && _selectMeta.ColumnString(0) == "1";
    _selectMeta.Reset();
    return consent;
}

// A refusal is stored as "0" and the row is kept. The single statement commits by itself, so no
// explicit transaction is needed.
bool GamesDatabase::SetConsent(bool consent) {
    if (!IsOpen()) {
        return false;
    }
    _upsertMeta.BindText(1, CONSENT_KEY);
    _upsertMeta.BindText(2, consent ? "1" : "0");
    const bool done = _upsertMeta.Step() == SQLITE_DONE;
    _upsertMeta.Reset();
    if (!done) {
        ReportFailure("storing the sign-in");
    }
    return done;
}

// Keeps the player's best value, because the upsert takes the larger of the old and the new. After
// 500, reporting 300 leaves 500 in place and still returns true: the result says that the report
// was processed, not that it set a record.
bool GamesDatabase::ReportScore(std::string_view leaderboardId, std::string_view playerId,
                                std::int64_t value) {
    if (!IsOpen() || !IsValidName(leaderboardId) || !IsValidName(playerId)) {
        return false;
    }
    // The binding types must match those in LoadScores. SQLite never treats a blob and a text as
    // equal, so the same bytes bound the other way would not find this row.
    _upsertScore.BindBlob(1, leaderboardId);
    _upsertScore.BindText(2, playerId);
    _upsertScore.BindInt64(3, value);
    const bool done = _upsertScore.Step() == SQLITE_DONE;
    _upsertScore.Reset();
    if (!done) {
        ReportFailure("reporting a score");
    }
    return done;
}

// Expects the columns player, value and rank in that order, which both score queries supply. The
// statement must be standing on a row.
LeaderboardEntry GamesDatabase::ReadEntry(const SqliteStatement& statement) const {
    LeaderboardEntry entry;
    entry.userId = statement.ColumnString(0);
    entry.value = statement.ColumnInt64(1);
    entry.rank = statement.ColumnInt64(2);
    entry.formattedValue = std::to_string(entry.value);
    return entry;
}

// Reads the player's own entry, works out where the page starts, then reads the page. The own
// entry is filled in for either start, even when it lies outside the page. A board without scores
// is a valid, empty result; a failed query discards whatever was read so far.
LeaderboardScores GamesDatabase::LoadScores(std::string_view leaderboardId, std::string_view playerId,
                                            LeaderboardStart start, int rowCount) {
    LeaderboardScores scores;
    if (!IsOpen() || !IsValidName(leaderboardId) || rowCount <= 0) {
        return scores;
    }
    bool ok = true;
    _selectPlayerScore.BindBlob(1, leaderboardId);
    _selectPlayerScore.BindText(2, playerId);
    int code = _selectPlayerScore.Step();
    if (code == SQLITE_ROW) {
        scores.playerEntry = ReadEntry(_selectPlayerScore);
    } else if (code != SQLITE_DONE) {
        ok = false;
    }
    _selectPlayerScore.Reset();

    std::int64_t offset = 0;
    // A player without a score has no place to centre on, so the page starts at the top.
    if (ok && start == LeaderboardStart::PLAYER_CENTERED && scores.playerEntry) {
        // Counts rows in the same order as the page query, value first and then player id, so the
        // result is the player's exact position. The rank would not do, as tied players share it.
        _countAhead.BindBlob(1, leaderboardId);
        _countAhead.BindInt64(2, scores.playerEntry->value);
        _countAhead.BindText(3, playerId);
        ok = _countAhead.Step() == SQLITE_ROW;
        const std::int64_t ahead = ok ? _countAhead.ColumnInt64(0) : 0;
        // With five rows and 7 players ahead, the offset is 7 - 2 = 5 and the player comes third
        // on the page. With 1 ahead, 1 - 2 is negative and the page starts at 0. An even row count
        // puts the extra row after the player.
        _countAhead.Reset();
        // The player's row sits in the middle of the page, or as near it as the top allows.
        offset = std::max<std::int64_t>(0, ahead - (rowCount - 1) / 2);
    }
    if (ok) {
        _selectScorePage.BindBlob(1, leaderboardId);
        _selectScorePage.BindInt64(2, rowCount);
        _selectScorePage.BindInt64(3, offset);
        while ((code = _selectScorePage.Step()) == SQLITE_ROW) {
            scores.entries.push_back(ReadEntry(_selectScorePage));
        }
        // The loop also ends on an error, so only SQLITE_DONE shows that the page is complete.
        ok = code == SQLITE_DONE;
        _selectScorePage.Reset();
    }
    if (!ok) {
        ReportFailure("loading scores");
        return LeaderboardScores{};
    }
    // Set last, so that a result marked valid has passed every query.
    scores.valid = true;
    return scores;
}

// Reads the stored state without the data blob. A missing row, a failed step and an oversized
// description all leave the result at its initial status, and callers treat anything but SUCCESS
// as failure.
GamesDatabase::SavedGameResult GamesDatabase::SelectSavedGame(std::string_view name) {
    SavedGameResult result;
    _selectGame.BindBlob(1, name);
    if (_selectGame.Step() == SQLITE_ROW &&
        _selectGame.ColumnBytes(2) <= static_cast<int>(MAX_DESCRIPTION_BYTES)) {
        result.status = SavedGameStatus::SUCCESS;
        result.game.name = std::string(name);
        result.game.version = _selectGame.ColumnInt64(0);
        result.game.playedTime = std::chrono::milliseconds(_selectGame.ColumnInt64(1));
        result.game.description = _selectGame.ColumnString(2);
    }
    _selectGame.Reset();
    return result;
}

// Decides which copy survives and then deletes every conflict of that name. Strategies other than
// the longest playtime keep the stored copy. With 5000 ms stored and conflicts of 7000 and 9000,
// the 9000 one is promoted and both conflicts go. It must run inside the caller's transaction,
// which undoes a promotion if the deletion fails.
bool GamesDatabase::SettleConflicts(std::string_view name, ConflictStrategy strategy) {
    if (strategy == ConflictStrategy::USE_LONGEST_PLAYTIME) {
        const SavedGameResult current = SelectSavedGame(name);
        if (current.status != SavedGameStatus::SUCCESS) {
            return false;
        }
        _selectLongestConflict.BindBlob(1, name);
        const int code = _selectLongestConflict.Step();
        const bool found = code == SQLITE_ROW;
        // Both values are copied before the reset, which ends access to the row. Among conflicts
        // of equal playtime the query puts the highest id first.
        const std::int64_t conflictId = found ? _selectLongestConflict.ColumnInt64(0) : 0;
        const std::int64_t conflictPlayed = found ? _selectLongestConflict.ColumnInt64(1) : 0;
        _selectLongestConflict.Reset();
        if (code != SQLITE_ROW && code != SQLITE_DONE) {
            return false;
        }
        // On a tie the copy already stored stays.
        if (found && conflictPlayed > current.game.playedTime.count()) {
            // Promotion also raises the version, so a SavedGame read earlier no longer matches and
            // committing it creates a conflict instead of overwriting the promoted copy.
            _promoteConflict.BindBlob(1, name);
            _promoteConflict.BindInt64(2, conflictId);
            const bool done = _promoteConflict.Step() == SQLITE_DONE;
            _promoteConflict.Reset();
            if (!done) {
                return false;
            }
        }
    }
    _deleteConflicts.BindBlob(1, name);
    const bool done = _deleteConflicts.Step() == SQLITE_DONE;
    _deleteConflicts.Reset();
    return done;
}

// Opens a game, creating it at version 1 if needed, and settles waiting conflicts in the same
// transaction. The state is selected after settling, so the caller gets the version that its next
// commit has to present.
GamesDatabase::SavedGameResult GamesDatabase::OpenSavedGame(std::string_view name,
                                                            ConflictStrategy strategy) {
    if (!IsOpen()) {
        return {};
    }
    if (!IsValidName(name)) {
        return {SavedGameStatus::BAD_INPUT, {}};
    }
    if (!Begin()) {
        ReportFailure("opening a saved game");
        return {};
    }
    // INSERT OR IGNORE leaves an existing row as it is, so opening never resets a stored game.
    _insertGame.BindBlob(1, name);
    _insertGame.BindBlob(2, std::string_view());
    bool ok = _insertGame.Step() == SQLITE_DONE;
    _insertGame.Reset();
    ok = ok && SettleConflicts(name, strategy);
    SavedGameResult result = ok ? SelectSavedGame(name) : SavedGameResult{};
    // When Commit is what failed, it has rolled back already and the call below does nothing. The
    // other failures still have the transaction open.
    if (result.status != SavedGameStatus::SUCCESS || !Commit()) {
        Rollback();
        ReportFailure("opening a saved game");
        return {};
    }
    return result;
}

// Writes only if the caller's version is still the stored one; otherwise the data is kept as a
// conflict for the next OpenSavedGame to settle. Two holders open version 3: the first commit
// makes it 4, the second still presents 3 and becomes a conflict. Both get SUCCESS, and the second
// receives the stored version 4 and not its own data.
GamesDatabase::SavedGameResult GamesDatabase::CommitSavedGame(const SavedGame& game,
                                                              const SavedGameUpdate& update,
                                                              std::span<const std::uint8_t> data) {
    if (!IsOpen()) {
        return {};
    }
    if (!IsValidName(game.name) || update.description.size() > MAX_DESCRIPTION_BYTES ||
        data.size() > MAX_DATA_BYTES || update.playedTime.count() < 0) {
        return {SavedGameStatus::BAD_INPUT, {}};
    }
    if (!Begin()) {
        ReportFailure("writing a saved game");
        return {};
    }
    const SavedGameResult current = SelectSavedGame(game.name);
    // A game has to be opened before it can be committed: with no row there is no version to
    // compare, and the call fails without creating one.
    bool ok = current.status == SavedGameStatus::SUCCESS;
    if (ok && current.game.version == game.version) {
        _updateGame.BindBlob(1, game.name);
        _updateGame.BindInt64(2, update.playedTime.count());
        _updateGame.BindBlob(3, update.description);
        _updateGame.BindBlob(4, data);
        ok = _updateGame.Step() == SQLITE_DONE;
        _updateGame.Reset();
    } else if (ok) {
        _insertConflict.BindBlob(1, game.name);
        _insertConflict.BindInt64(2, update.playedTime.count());
        _insertConflict.BindBlob(3, update.description);
        _insertConflict.BindBlob(4, data);
        ok = _insertConflict.Step() == SQLITE_DONE;
        _insertConflict.Reset();
    }
    SavedGameResult result = ok ? SelectSavedGame(game.name) : SavedGameResult{};
    if (result.status != SavedGameStatus::SUCCESS || !Commit()) {
        Rollback();
        ReportFailure("writing a saved game");
        return {};
    }
    return result;
}

// Returns the data alone, without settling conflicts, so copies still waiting are not considered.
// An unknown name gives BAD_INPUT, the same answer as an invalid one.
GamesDatabase::ReadResult GamesDatabase::ReadSavedGame(std::string_view name) {
    if (!IsOpen()) {
        return {};
    }
    if (!IsValidName(name)) {
        return {SavedGameStatus::BAD_INPUT, {}};
    }
    ReadResult result;
    _readGame.BindBlob(1, name);
    const int code = _readGame.Step();
    // The size is checked before the blob is copied, so an oversized row costs no allocation and
    // is handled as a failed read.
    if (code == SQLITE_ROW && _readGame.ColumnBytes(0) <= static_cast<int>(MAX_DATA_BYTES)) {
        result.status = SavedGameStatus::SUCCESS;
        result.data = _readGame.ColumnBytesVector(0);
    } else if (code == SQLITE_DONE) {
        result.status = SavedGameStatus::BAD_INPUT;
    } else {
        ReportFailure("reading a saved game");
    }
    _readGame.Reset();
    return result;
}

} // namespace platform
