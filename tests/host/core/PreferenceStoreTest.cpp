/*
 * Exercises a store of whole numbers that loads prefs.json from a data folder when it is
 * constructed and saves it again on SetInt. Most tests plant a file or an obstacle, open a store,
 * then compare three things: what GetInt and HasKey answer, what the folder holds, and how many
 * log lines appeared. Together they fix the rule for trouble: memory keeps the newest values, the
 * old file stays whole until a new one can take its place, and contents that cannot be used
 * survive under a numbered corrupt name.
 */
#include "host/PreferenceStore.hpp"
#include "host/HostLogCapture.hpp"

#include "support/FileSizeCap.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace host {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Parsing throws on malformed JSON, so a half-written file fails the test here instead of
    // comparing as something else.
    nlohmann::json FileContents() const { return nlohmann::json::parse(_folder.Read("prefs.json")); }

    TemporaryFolder _folder;
    HostLogCapture _log;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopening) {
    {
        // The inner scope ends this store before the next one opens, so the values read below can
        // only have come from the file.
        PreferenceStore store(_folder.Path());
        store.SetInt("IsOnSound", 1);
        store.SetInt("ItemCount", 10);
        store.SetInt("Score", -7);
    }
    PreferenceStore reopened(_folder.Path());
    EXPECT_EQ(reopened.GetInt("IsOnSound", 0), 1);
    EXPECT_EQ(reopened.GetInt("Score", 0), -7);
    EXPECT_EQ(reopened.GetInt("ItemCount", 0), 10);
    EXPECT_FALSE(reopened.HasKey("HintCount"));
    EXPECT_EQ(FileContents(), (nlohmann::json{{"IsOnSound", 1}, {"ItemCount", 10}, {"Score", -7}}));
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(PreferenceStoreTest, WithoutDataFolderNothingIsWritten) {
    PreferenceStore store;
    store.SetInt("Score", 3);
    EXPECT_EQ(store.GetInt("Score", 0), 3);
    EXPECT_FALSE(store.FilePath().has_value());
    // The store was never told about this folder; the value lives in memory alone, and FilePath
    // has nothing to return.
    EXPECT_TRUE(std::filesystem::is_empty(_folder.Path()));
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsideAndDefaultsAreUsed) {
    // The binary case passes its length, 3, because its first byte is NUL and a plain C string
    // would end there, leaving the empty case again. The deep nesting would exhaust the stack of a
    // reader that recursed once per bracket.
    const struct {
        const char* name;
        std::string contents;
    } cases[] = {
        {"truncated JSON", "{\"Score\": 1"},
        {"not an object", "[1, 2]"},
        {"empty", ""},
        {"binary", std::string("\x00\xff{", 3)},
        {"nested five million deep", "{\"Score\":" + std::string(5'000'000, '[')},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        folder.Write("prefs.json", c.contents);
        HostLogCapture log;
        PreferenceStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("Score")) << c.name;
        EXPECT_EQ(store.GetInt("Score", 5), 5) << c.name;
        EXPECT_EQ(log.Lines().size(), 1U) << c.name;
        // The copy must match byte for byte, even when it is empty, and the original name must be
        // free: the file is moved at opening, before anything is set.
        EXPECT_EQ(folder.Read("prefs.json.corrupt-1"), c.contents) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json")) << c.name;

        // The store is still usable after the move, and the new file holds just this value, with
        // nothing salvaged from the unreadable one.
        store.SetInt("ItemCount", 10);
        EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json")), (nlohmann::json{{"ItemCount", 10}}))
            << c.name;
    }
}

TEST_F(PreferenceStoreTest, AValueOfTheWrongKindFallsBackAloneAndTheFileIsKeptBeforeTheSave) {
    // The range cases sit just outside a signed 32-bit integer. Cut down to 32 bits, 4294967296
    // would become 0 and -2147483649 would become 2147483647, both plausible values, so they have
    // to be refused and not converted.
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"text", "\"many\""},
        {"number as text", "\"50\""},
        {"NaN as text", "\"NaN\""},
        {"fraction", "1.5"},
        {"beyond 32 bits", "4294967296"},
        {"below 32 bits", "-2147483649"},
        {"whole float beyond 32 bits", "4294967296.0"},
        {"boolean", "true"},
        {"null", "null"},
        {"object", "{\"a\": 1}"},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        // Taking the first number in advance forces the store to look for a free one, so its own
        // copy has to become corrupt-2.
        folder.Write("prefs.json.corrupt-1", "an earlier copy");
        const std::string contents =
            std::string("{\"Score\": 12, \"MusicVolume\": ") + c.value + ", \"ItemCount\": 4}";
        folder.Write("prefs.json", contents);
        HostLogCapture log;
        PreferenceStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("MusicVolume")) << c.name;
        EXPECT_EQ(store.GetInt("MusicVolume", 100), 100) << c.name;
        EXPECT_EQ(store.GetInt("Score", 0), 12) << c.name;
        EXPECT_EQ(store.GetInt("ItemCount", 0), 4) << c.name;
        // An assertion, not an expectation, because the next line indexes the first entry.
        ASSERT_EQ(log.Lines().size(), 1U) << c.name;
        EXPECT_NE(log.Lines()[0].find("\"MusicVolume\""), std::string::npos) << c.name;
        // Nothing is moved aside or rewritten until the game writes.
        EXPECT_EQ(folder.Read("prefs.json"), contents) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.json.corrupt-2")) << c.name;

        // The save that drops the value keeps the file as it was first, and says where.
        store.SetInt("Score", 13);
        EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json")),
                  (nlohmann::json{{"Score", 13}, {"ItemCount", 4}}))
            << c.name;
        EXPECT_EQ(folder.Read("prefs.json.corrupt-1"), "an earlier copy") << c.name;
        EXPECT_EQ(folder.Read("prefs.json.corrupt-2"), contents) << c.name;
        EXPECT_EQ(log.Count("was kept as " + (folder.Path() / "prefs.json.corrupt-2").string()), 1U)
            << c.name;
        // Once kept, later saves make no more copies.
        store.SetInt("MusicVolume", 40);
        // Three entries are prefs.json and the two corrupt copies; a third copy or a leftover
        // temporary file would make it four.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3) << c.name;
    }
}

TEST_F(PreferenceStoreTest, AWholeNumberWrittenAsAFloatIsThatNumber) {
    // JSON reads 50.0, -3.0 and 1e0 as floating-point numbers, yet they have no fraction and fit
    // the range, so they count as usable, unlike 1.5 in the test above.
    _folder.Write("prefs.json", "{\"Score\": 50.0, \"ItemCount\": -3.0, \"IsOnSound\": 1e0}");
    PreferenceStore store(_folder.Path());
    EXPECT_EQ(store.GetInt("Score", 0), 50);
    EXPECT_EQ(store.GetInt("ItemCount", 0), -3);
    EXPECT_EQ(store.GetInt("IsOnSound", 0), 1);
    store.SetInt("Score", 51);
    EXPECT_EQ(FileContents(), (nlohmann::json{{"Score", 51}, {"ItemCount", -3}, {"IsOnSound", 1}}));
    // A single entry shows that no value was dropped: a save that drops one would have left a
    // corrupt copy beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder.Path()), {}), 1);
    EXPECT_TRUE(_log.Lines().empty());
}

// A full disk: the file cannot be kept, so it is not replaced either, and the values are still there
// to be kept once there is room.
TEST_F(PreferenceStoreTest, AFileThatCannotBeKeptIsNotReplaced) {
    // Score is text, so saving would lose it; that makes a copy necessary before the file may be
    // replaced.
    const std::string contents = "{\"Score\": \"50\", \"ItemCount\": 4}";
    _folder.Write("prefs.json", contents);
    PreferenceStore store(_folder.Path());
    {
        // The cap holds for this block only. Both saves fail inside it, but they share one log
        // line, and neither leaves a partial copy behind.
        const FileSizeCap cap(0);
        store.SetInt("ItemCount", 5);
        store.SetInt("ItemCount", 6);
    }
    EXPECT_EQ(_folder.Read("prefs.json"), contents);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder.Path()), {}), 1);
    EXPECT_EQ(_log.Count("cannot be written"), 1U);
    // The first save with room does all the delayed work: it copies the old file aside, then
    // writes ItemCount as 6, the last value set while saving failed.
    store.SetInt("IsOnSound", 1);
    EXPECT_EQ(_folder.Read("prefs.json.corrupt-1"), contents);
    EXPECT_EQ(FileContents(), (nlohmann::json{{"ItemCount", 6}, {"IsOnSound", 1}}));
}

// Neither a link (another file's values, read as the player's) nor a FIFO (a start-up waiting for a
// writer) is read: each is moved aside as it stands, and the store starts from defaults.
TEST_F(PreferenceStoreTest, OnlyARegularFileIsRead) {
    TemporaryFolder elsewhere;
    // Were the link followed, the store would hold a Score of 999 and HasKey would be true.
    const std::string victim = "{\"Score\": 999}";
    elsewhere.Write("victim.json", victim);
    for (const char* kind : {"link", "FIFO", "folder"}) {
        TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() / "prefs.json";
        if (std::string_view(kind) == "link") {
            std::filesystem::create_symlink(elsewhere.Path() / "victim.json", file);
        } else if (std::string_view(kind) == "FIFO") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            std::filesystem::create_directory(file);
        }
        // symlink_status looks at the entry itself. A status call that follows links would report
        // the regular file behind the link, and the comparison below could not tell whether the
        // link itself was moved.
        const auto planted = std::filesystem::symlink_status(file).type();
        HostLogCapture log;
        PreferenceStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("Score")) << kind;
        EXPECT_EQ(log.Count("prefs.json.corrupt-1"), 1U) << kind;
        EXPECT_EQ(std::filesystem::symlink_status(folder.Path() / "prefs.json.corrupt-1").type(), planted)
            << kind;
        store.SetInt("Score", 1);
        EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json")), (nlohmann::json{{"Score", 1}})) << kind;
        EXPECT_EQ(elsewhere.Read("victim.json"), victim) << kind;
    }
}

TEST_F(PreferenceStoreTest, EarlierCorruptCopiesAreNotOverwritten) {
    _folder.Write("prefs.json.corrupt-1", "first");
    _folder.Write("prefs.json", "second");
    // Opening alone moves the unreadable file; no SetInt is needed.
    PreferenceStore store(_folder.Path());
    EXPECT_EQ(_folder.Read("prefs.json.corrupt-1"), "first");
    EXPECT_EQ(_folder.Read("prefs.json.corrupt-2"), "second");
}

TEST_F(PreferenceStoreTest, CrashBeforeTheReplaceLeavesThePreviousFileWhole) {
    PreferenceStore store(_folder.Path());
    store.SetInt("Score", 1);
    const std::string before = _folder.Read("prefs.json");

    // Returning false from the hook stops the save just before the new file takes the old one's
    // place, which stands in for a crash at that moment.
    store.SetBeforeReplaceHook([] { return false; });
    store.SetInt("ItemCount", 9);
    EXPECT_EQ(_folder.Read("prefs.json"), before);
    // A process started after the crash sees the last whole state.
    EXPECT_FALSE(PreferenceStore(_folder.Path()).HasKey("ItemCount"));

    store.SetBeforeReplaceHook(nullptr);
    // ItemCount stayed in memory through the interrupted save, so this one writes it along with
    // the new key.
    store.SetInt("IsOnSound", 0);
    EXPECT_EQ(FileContents(), (nlohmann::json{{"Score", 1}, {"ItemCount", 9}, {"IsOnSound", 0}}));
    // The next start clears what the crash left behind.
    PreferenceStore restarted(_folder.Path());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder.Path()), {}), 1);
}

TEST_F(PreferenceStoreTest, FullDiskKeepsThePreviousFileAndSaysSoOnce) {
    PreferenceStore store(_folder.Path());
    store.SetInt("Score", 1);
    const std::string before = _folder.Read("prefs.json");
    {
        // Opened and saved before the cap, the store has a good file to lose; the two failing
        // saves must leave it alone and add one log line between them.
        const FileSizeCap cap(0);
        store.SetInt("Score", 2);
        store.SetInt("ItemCount", 3);
    }
    EXPECT_EQ(_folder.Read("prefs.json"), before);
    EXPECT_EQ(_log.Count("cannot be written"), 1U);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder.Path()), {}), 1);
    // Once there is room again the next change writes everything the store holds.
    store.SetInt("IsOnSound", 1);
    EXPECT_EQ(FileContents(), (nlohmann::json{{"Score", 2}, {"ItemCount", 3}, {"IsOnSound", 1}}));
}

// A browser's storage refuses the folder's copy after the write has worked: the same report as a full
// disk, once while it goes on, and the next change writes everything again.
TEST_F(PreferenceStoreTest, AWriteRefusedLaterIsReportedAsAFailedWriteOnce) {
    PreferenceStore store(_folder.Path());
    store.SetInt("Score", 1);
    store.WriteRefused("the browser's storage for this site is full");
    store.WriteRefused("the browser's storage for this site is full");
    EXPECT_EQ(_log.Count("The preferences cannot be written to " + (_folder.Path() / "prefs.json").string() +
                         ": the browser's storage for this site is full"),
              1U);
    // A new change ends the run of refusals, so the next refusal is reported again and the count
    // goes from 1 to 2.
    store.SetInt("ItemCount", 3);
    store.WriteRefused("the browser's storage for this site is full");
    EXPECT_EQ(_log.Count("cannot be written"), 2U);
    EXPECT_EQ(FileContents(), (nlohmann::json{{"Score", 1}, {"ItemCount", 3}}));
}

TEST_F(PreferenceStoreTest, LinksInTheFolderAreNeverFollowed) {
    TemporaryFolder elsewhere;
    elsewhere.Write("victim", "keep me");
    const std::filesystem::path victim = elsewhere.Path() / "victim";
    // Links wait at names a temporary file might get. Writing through one of them would overwrite
    // the victim, and renaming one into place would turn prefs.json into a link.
    for (const char* name : {"prefs.json.tmp", "prefs.json.tmp-000000", "prefs.json.tmp-XXXXXX"}) {
        std::filesystem::create_symlink(victim, _folder.Path() / name);
    }
    PreferenceStore store(_folder.Path());
    store.SetInt("Score", 1);
    EXPECT_EQ(elsewhere.Read("victim"), "keep me");
    EXPECT_EQ(FileContents(), (nlohmann::json{{"Score", 1}}));
    EXPECT_FALSE(std::filesystem::is_symlink(_folder.Path() / "prefs.json"));
}

TEST_F(PreferenceStoreTest, WriteFailureIsLoggedOnceUntilWritingWorksAgain) {
    // A regular file stands where the folder should be, so nothing can be created beneath it and
    // both saves fail, while the value stays readable from memory.
    const std::filesystem::path blocked = _folder.Path() / "blocked";
    _folder.Write("blocked", "a file where the data folder should be");
    PreferenceStore store(blocked);
    store.SetInt("Score", 1);
    store.SetInt("Score", 2);
    EXPECT_EQ(store.GetInt("Score", 0), 2);
    EXPECT_EQ(_log.Count("cannot be written"), 1U);
}

} // namespace
} // namespace host
