/*
 * Checks the store that keeps the player id, consent, leaderboard scores and saved games in one
 * SQLite file. Opening a second GamesDatabase on the same path stands for the next start of the
 * game, so many tests write in an inner scope and read after it. Saved games go through open,
 * commit and read, and two commits based on the same open state are settled at a later open. The
 * remaining tests prepare a damaged, foreign, locked or unwritable file and check whether it is
 * moved aside to games.sqlite.bad or left in place.
 */
#include "platform/GamesDatabase.hpp"

#include "host/HostLogCapture.hpp"
#include "support/FileSizeCap.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <numeric>
#include <string_view>
#include <sys/stat.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view BOARD = "CgkI0pXr0sQKEAIQAQ";

class GamesDatabaseTest : public ::testing::Test {
protected:
    // The folder belongs to the fixture, so the file outlasts the GamesDatabase objects of a test
    // but is not shared between tests.
    std::filesystem::path File() const { return _folder.Path() / "games.sqlite"; }

    // Writes `bytes` as a new version over a freshly opened `name`.
    static SavedGameStatus Save(GamesDatabase& db, std::string_view name, std::string_view bytes,
                                std::chrono::milliseconds played = 1s) {
        // Opening right before the commit bases the write on the current version, so it replaces
        // the stored copy instead of conflicting with it. A refused open is returned as the
        // result, which lets callers check a bad name and bad data in the same way.
        const auto opened = db.OpenSavedGame(name, ConflictStrategy::USE_LONGEST_PLAYTIME);
        if (opened.status != SavedGameStatus::SUCCESS) {
            return opened.status;
        }
        const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        return db.CommitSavedGame(opened.game, {played, "desc"}, data).status;
    }

    static std::string Read(GamesDatabase& db, std::string_view name) {
        const auto read = db.ReadSavedGame(name);
        // EXPECT rather than ASSERT, because googletest's ASSERT macros need a function that
        // returns void. After a failure the bytes are still returned and compared.
        EXPECT_EQ(read.status, SavedGameStatus::SUCCESS);
        return std::string(read.data.begin(), read.data.end());
    }

    TemporaryFolder _folder;
};

TEST_F(GamesDatabaseTest, PlayerIdIsStablePerFolderAndDiffersBetweenFolders) {
    std::string first;
    {
        // The scope closes the first database before the file is opened again, so the id must come
        // from the file and not from memory.
        GamesDatabase db(File());
        ASSERT_TRUE(db.IsOpen());
        first = db.PlayerId();
        EXPECT_FALSE(first.empty());
    }
    GamesDatabase again(File());
    EXPECT_EQ(again.PlayerId(), first);

    TemporaryFolder other;
    GamesDatabase elsewhere(other.Path() / "games.sqlite");
    EXPECT_NE(elsewhere.PlayerId(), first);
}

TEST_F(GamesDatabaseTest, ConsentIsKeptUntilWithdrawn) {
    {
        // A new file holds no consent. What is set here has to survive the close at the end of the
        // scope.
        GamesDatabase db(File());
        EXPECT_FALSE(db.HasConsent());
        EXPECT_TRUE(db.SetConsent(true));
    }
    GamesDatabase db(File());
    EXPECT_TRUE(db.HasConsent());
    db.SetConsent(false);
    EXPECT_FALSE(db.HasConsent());
}

TEST_F(GamesDatabaseTest, LeaderboardKeepsTheBestScoreOfEachPlayer) {
    GamesDatabase db(File());
    // The order puts a lower score after a higher one (bob: 70, then 10) and a higher one after a
    // lower one (ann: 50, 30, 90). Keeping the last value or the first would fail; keeping the
    // best gives ann 90, bob 70, cid 70.
    for (auto [player, value] : std::vector<std::pair<std::string, std::int64_t>>{
             {"ann", 50}, {"bob", 70}, {"ann", 30}, {"cid", 70}, {"ann", 90}, {"bob", 10}}) {
        ASSERT_TRUE(db.ReportScore(BOARD, player, value));
    }
    const LeaderboardScores top = db.LoadScores(BOARD, "bob", LeaderboardStart::TOP_SCORES, 10);
    ASSERT_TRUE(top.valid);
    ASSERT_EQ(top.entries.size(), 3u);
    EXPECT_EQ(top.entries[0].userId, "ann");
    EXPECT_EQ(top.entries[0].value, 90);
    EXPECT_EQ(top.entries[0].rank, 1);
    // Equal scores share a rank.
    EXPECT_EQ(top.entries[1].userId, "bob");
    EXPECT_EQ(top.entries[1].rank, 2);
    EXPECT_EQ(top.entries[2].userId, "cid");
    EXPECT_EQ(top.entries[2].rank, 2);
    // The asking player's own entry comes separately from the page, here for bob with his 70.
    ASSERT_TRUE(top.playerEntry);
    EXPECT_EQ(top.playerEntry->value, 70);
    EXPECT_EQ(top.playerEntry->formattedValue, "70");

    // Boards are kept apart.
    EXPECT_TRUE(db.LoadScores("other", "ann", LeaderboardStart::TOP_SCORES, 10).entries.empty());
}

TEST_F(GamesDatabaseTest, PlayerCentredPageHoldsThePlayer) {
    GamesDatabase db(File());
    // Players p100 to p129 get 0 to 290 points in steps of ten. p110 has 100 points and the 19
    // players p111 to p129 have more, which makes its rank 20.
    for (int i = 0; i < 30; ++i) {
        db.ReportScore(BOARD, "p" + std::to_string(100 + i), i * 10);
    }
    const LeaderboardScores one = db.LoadScores(BOARD, "p110", LeaderboardStart::PLAYER_CENTERED, 1);
    ASSERT_TRUE(one.valid);
    ASSERT_EQ(one.entries.size(), 1u);
    EXPECT_EQ(one.entries[0].userId, "p110");
    EXPECT_EQ(one.entries[0].rank, 20);
    ASSERT_TRUE(one.playerEntry);
    EXPECT_EQ(one.playerEntry->rank, 20);

    const LeaderboardScores five = db.LoadScores(BOARD, "p110", LeaderboardStart::PLAYER_CENTERED, 5);
    // With five entries the player sits in the middle: two better ones, then p110 at index 2, then
    // two worse ones.
    ASSERT_EQ(five.entries.size(), 5u);
    EXPECT_EQ(five.entries[2].userId, "p110");

    // Near the top the page starts at the top.
    const LeaderboardScores best = db.LoadScores(BOARD, "p129", LeaderboardStart::PLAYER_CENTERED, 5);
    EXPECT_EQ(best.entries[0].userId, "p129");

    // A player without a score is no failure: the result is valid and merely lacks a player entry.
    const LeaderboardScores none = db.LoadScores(BOARD, "nobody", LeaderboardStart::PLAYER_CENTERED, 1);
    EXPECT_TRUE(none.valid);
    EXPECT_FALSE(none.playerEntry);
}

TEST_F(GamesDatabaseTest, HostileNamesAndBytesAreStoredAndReadBackVerbatim) {
    std::string allBytes(256, '\0');
    // Fills the string with the byte values 0 to 255, one of each.
    std::iota(allBytes.begin(), allBytes.end(), 0);
    // Names and contents that would break if they were pasted into SQL text, cut at a NUL byte,
    // checked as UTF-8 or treated as a pattern. The explicit lengths 10 and 3 keep the NUL bytes,
    // at which a plain literal would end. Two cases lie exactly on the limits for data and name,
    // which are still allowed.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"userdata", ""},
        {"'); DROP TABLE saved_games; --", "x'00' OR 1=1"},
        {std::string("nul\0inside", 10), std::string("\0\0\0", 3)},
        {"\xff\xfe not utf-8 \xc3", allBytes},
        {"%_*?", std::string(GamesDatabase::MAX_DATA_BYTES, '\x5a')},
        {std::string(GamesDatabase::MAX_NAME_BYTES, 'n'), "long name"},
    };
    {
        GamesDatabase db(File());
        for (const auto& [name, bytes] : cases) {
            ASSERT_EQ(Save(db, name, bytes), SavedGameStatus::SUCCESS) << name;
        }
    }
    // Reading through a second database shows that the bytes came back from the file. All cases
    // are stored by then, so names that got mixed up would show as wrong contents.
    GamesDatabase db(File());
    for (const auto& [name, bytes] : cases) {
        EXPECT_EQ(Read(db, name), bytes) << name;
    }
    // A name differing only after a NUL byte is another saved game.
    EXPECT_EQ(db.ReadSavedGame(std::string("nul", 3)).status, SavedGameStatus::BAD_INPUT);
}

TEST_F(GamesDatabaseTest, OutOfBoundsRequestsAreRefused) {
    GamesDatabase db(File());
    EXPECT_EQ(db.OpenSavedGame("", ConflictStrategy::USE_LONGEST_PLAYTIME).status,
              SavedGameStatus::BAD_INPUT);
    // One byte more than the longest name that the test above stores successfully.
    EXPECT_EQ(db.OpenSavedGame(std::string(GamesDatabase::MAX_NAME_BYTES + 1, 'n'),
                               ConflictStrategy::USE_LONGEST_PLAYTIME)
                  .status,
              SavedGameStatus::BAD_INPUT);
    // The open inside Save() succeeds and creates the game; it is the commit that is refused for
    // its size. That is why "big" can be read further down and is empty.
    EXPECT_EQ(Save(db, "big", std::string(GamesDatabase::MAX_DATA_BYTES + 1, 'x')),
              SavedGameStatus::BAD_INPUT);
    // A playing time below zero is refused, although the data itself would be fine.
    EXPECT_EQ(Save(db, "negative", "x", -1ms), SavedGameStatus::BAD_INPUT);
    // Nothing of a refused write is kept.
    EXPECT_EQ(Read(db, "big"), "");
    EXPECT_FALSE(db.ReportScore("", "ann", 1));
}

TEST_F(GamesDatabaseTest, SavedGameThatWasNeverWrittenIsEmpty) {
    GamesDatabase db(File());
    // Opening is what brings a saved game into being: it starts with no playing time and no bytes,
    // and reading it then succeeds.
    const auto opened = db.OpenSavedGame("userdata", ConflictStrategy::USE_LONGEST_PLAYTIME);
    ASSERT_EQ(opened.status, SavedGameStatus::SUCCESS);
    EXPECT_EQ(opened.game.playedTime, 0ms);
    EXPECT_EQ(Read(db, "userdata"), "");
}

TEST_F(GamesDatabaseTest, ConflictingCopiesAreSettledAtTheNextOpen) {
    struct Case {
        const char* label;
        ConflictStrategy strategy;
        std::chrono::milliseconds firstPlayed;
        std::chrono::milliseconds secondPlayed;
        const char* winner;
    };
    // The strategies are told apart by who played longer. With 10 s against 20 s the longest
    // playtime picks the second copy, while the original strategy keeps the first; with 10 s on
    // both sides there is no longer one and the stored copy stays.
    for (const Case& c : {
             Case{"longer second copy wins", ConflictStrategy::USE_LONGEST_PLAYTIME, 10s, 20s, "second"},
             Case{"longer first copy stays", ConflictStrategy::USE_LONGEST_PLAYTIME, 20s, 10s, "first"},
             Case{"a tie keeps the stored copy", ConflictStrategy::USE_LONGEST_PLAYTIME, 10s, 10s, "first"},
             Case{"original strategy keeps the stored copy", ConflictStrategy::USE_ORIGINAL, 10s, 20s,
                  "first"},
         }) {
        // Each case gets its own folder, so it does not meet the saved game settled by the case
        // before.
        TemporaryFolder folder;
        GamesDatabase db(folder.Path() / "games.sqlite");
        // Both handles are taken before anything is written and so stand for the same empty
        // version. That is what makes the second commit a conflict rather than an update.
        const auto a = db.OpenSavedGame("userdata", c.strategy);
        const auto b = db.OpenSavedGame("userdata", c.strategy);
        const std::vector<std::uint8_t> first{'f', 'i', 'r', 's', 't'};
        const std::vector<std::uint8_t> second{'s', 'e', 'c', 'o', 'n', 'd'};
        ASSERT_EQ(db.CommitSavedGame(a.game, {c.firstPlayed, "a"}, first).status, SavedGameStatus::SUCCESS);
        // The second copy was opened before the first was written: it conflicts.
        ASSERT_EQ(db.CommitSavedGame(b.game, {c.secondPlayed, "b"}, second).status, SavedGameStatus::SUCCESS);
        // The second commit reported success, but a read still gives the stored copy; the other
        // one is only held until the next open.
        EXPECT_EQ(Read(db, "userdata"), "first") << c.label;

        // This open applies the strategy. The handle it returns must already carry the winner's
        // playing time, as the check on playedTime shows.
        const auto settled = db.OpenSavedGame("userdata", c.strategy);
        ASSERT_EQ(settled.status, SavedGameStatus::SUCCESS);
        EXPECT_EQ(Read(db, "userdata"), c.winner) << c.label;
        EXPECT_EQ(settled.game.playedTime, std::string(c.winner) == "first" ? c.firstPlayed : c.secondPlayed)
            << c.label;
    }
}

TEST_F(GamesDatabaseTest, CorruptFileIsMovedAsideOnceAndAFreshOneServes) {
    const std::string garbage = "this is not a database, but it is long enough to look like a header......";
    TemporaryFolder::WriteFile(File(), garbage);
    // The file is examined in the constructor, so capturing has to start before the database is
    // built.
    host::HostLogCapture capture;

    GamesDatabase db(File());

    EXPECT_EQ(capture.Count("moved aside"), 1u);
    // One line in total: moving the file aside is reported, and starting the fresh one adds
    // nothing to the log.
    EXPECT_EQ(capture.Lines().size(), 1u);
    // The old file is renamed with its contents intact, so nothing of it is lost even though a new
    // one takes its place.
    EXPECT_EQ(TemporaryFolder::ReadFile(_folder.Path() / "games.sqlite.bad"), garbage);
    ASSERT_TRUE(db.IsOpen());
    EXPECT_FALSE(db.HasConsent());
    EXPECT_EQ(Save(db, "userdata", "fresh"), SavedGameStatus::SUCCESS);
}

TEST_F(GamesDatabaseTest, FileWithAForeignSchemaIsMovedAside) {
    {
        sqlite3* other = nullptr;
        sqlite3_open(File().c_str(), &other);
        // Produces a well-formed SQLite file whose only table is not one the store would make.
        // Being readable is thus not enough for a file to be kept.
        sqlite3_exec(other, "CREATE TABLE scores(x)", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    host::HostLogCapture capture;
    GamesDatabase db(File());
    EXPECT_EQ(capture.Count("moved aside"), 1u);
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "games.sqlite.bad"));
}

TEST_F(GamesDatabaseTest, DamagedPageIsFoundAtOpenAndMovedAside) {
    {
        GamesDatabase db(File());
        // 20000 bytes are more than the 16384 up to which the file is overwritten below, so the
        // damage falls inside the file. The scope closes the database before its bytes are read.
        ASSERT_EQ(Save(db, "userdata", std::string(20000, 'x')), SavedGameStatus::SUCCESS);
    }
    // The header and the schema on the first page stay readable; the saved game's pages do not.
    std::string bytes = TemporaryFolder::ReadFile(File());
    ASSERT_GT(bytes.size(), 16384u);
    // Overwrites bytes 8192 to 16383 and leaves the file's length as it was, so neither the header
    // nor the size gives the damage away.
    std::fill(bytes.begin() + 8192, bytes.begin() + 16384, '\x5a');
    TemporaryFolder::WriteFile(File(), bytes);
    host::HostLogCapture capture;
    GamesDatabase db(File());
    // Nothing has been read from the saved game yet, so the damage must have been noticed by the
    // opening itself.
    EXPECT_EQ(capture.Count("moved aside"), 1u);
    EXPECT_TRUE(db.IsOpen());
}

// A full disk says nothing about the file: what is stored stays, at the failed write and at the next
// start, and nothing is moved aside.
TEST_F(GamesDatabaseTest, FullDiskKeepsThePlayerAndTheSavedGames) {
    std::string playerId;
    {
        GamesDatabase db(File());
        playerId = db.PlayerId();
        ASSERT_EQ(Save(db, "userdata", "kept"), SavedGameStatus::SUCCESS);
        ASSERT_TRUE(db.ReportScore(BOARD, playerId, 40));

        // The cap of 65536 bytes is far below the 1048576 bytes written next, so the write fails
        // partway. Declared after `db`, it ends first, and the database closes without it.
        const FileSizeCap cap(64 * 1024);
        EXPECT_NE(Save(db, "userdata", std::string(1 << 20, 'n')), SavedGameStatus::SUCCESS);
        // The failed write must leave the previous version whole, also for the database object
        // that saw the failure.
        EXPECT_EQ(Read(db, "userdata"), "kept");
    }
    {
        // The next start, with the disk still full: not a byte for the database's shared-memory file.
        const FileSizeCap cap(0);
        // Here the cap is declared before the database and so covers its opening as well as its
        // closing.
        host::HostLogCapture capture;
        GamesDatabase db(File());
        EXPECT_FALSE(db.IsOpen());
        // The two counts tell the outcomes apart: a file that cannot be opened for lack of space
        // is reported as left alone and must not be treated as damaged.
        EXPECT_EQ(capture.Count("left untouched"), 1u);
        EXPECT_EQ(capture.Count("moved aside"), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "games.sqlite.bad"));
    // With the cap gone, the same file opens again and still has the id, the saved game and the
    // score from the first block.
    GamesDatabase later(File());
    EXPECT_EQ(later.PlayerId(), playerId);
    EXPECT_EQ(Read(later, "userdata"), "kept");
    const LeaderboardScores top = later.LoadScores(BOARD, playerId, LeaderboardStart::TOP_SCORES, 10);
    ASSERT_EQ(top.entries.size(), 1u);
    EXPECT_EQ(top.entries[0].value, 40);
}

TEST_F(GamesDatabaseTest, LockedFileIsLeftInPlaceAndTheStoreRefuses) {
    {
        GamesDatabase first(File());
        // Stores something to recognise later: consent is false in a fresh file, so finding it
        // true at the end proves that the file was kept.
        ASSERT_TRUE(first.SetConsent(true));
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the
    // first statement. The second connection thus stands for another program that is busy writing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    host::HostLogCapture capture;
    {
        GamesDatabase db(File());
        EXPECT_FALSE(db.IsOpen());
        // A store that did not open answers with neutral values instead of stale or guessed ones:
        // no id, no consent although it is stored as true, and an error for saved games.
        EXPECT_TRUE(db.PlayerId().empty());
        EXPECT_FALSE(db.HasConsent());
        EXPECT_EQ(db.OpenSavedGame("userdata", ConflictStrategy::USE_LONGEST_PLAYTIME).status,
                  SavedGameStatus::INTERNAL_ERROR);
        EXPECT_EQ(capture.Count("locked"), 1u);
        EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "games.sqlite.bad"));
    }
    // Ends the transaction and with it the lock, so that the last open finds the file free.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The player's data is still there once the other program lets go.
    GamesDatabase later(File());
    EXPECT_TRUE(later.HasConsent());
}

// A link, a folder or a FIFO at the database's name is left as it is and the store refuses: nothing
// is made where the link points, and nothing waits on the FIFO.
TEST_F(GamesDatabaseTest, OnlyARegularFileIsOpened) {
    TemporaryFolder elsewhere;
    for (const char* kind : {"link", "folder", "FIFO"}) {
        // Clears what the previous pass planted, which may be a folder. A link is removed itself
        // and not followed, and in the first pass there is nothing to remove.
        std::filesystem::remove_all(File());
        if (std::string_view(kind) == "link") {
            // The target does not exist yet. An open that followed the link would create it, and
            // the check for an empty folder below would notice.
            std::filesystem::create_symlink(elsewhere.Path() / "games.sqlite", File());
        } else if (std::string_view(kind) == "folder") {
            std::filesystem::create_directory(File());
        } else {
            ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
        }
        // symlink_status describes the name itself without following it, so a link reads as a link
        // although its target is absent. The same call after the store has closed shows whether
        // the planted thing was replaced.
        const auto planted = std::filesystem::symlink_status(File()).type();
        host::HostLogCapture capture;
        {
            GamesDatabase db(File());
            EXPECT_FALSE(db.IsOpen()) << kind;
            EXPECT_EQ(capture.Count("left untouched"), 1u) << kind;
        }
        EXPECT_EQ(std::filesystem::symlink_status(File()).type(), planted) << kind;
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path())) << kind;
        EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "games.sqlite.bad")) << kind;
    }
}

} // namespace
} // namespace platform
