/*
 * Checks the analytics sink, which writes events as lines of JSON to a file in a given folder and
 * answers a dependency check from another thread. The format is tested on FormatLine alone; the
 * other file tests send events through a live sink with a hand-driven clock and read the file
 * back. The dependency tests wait on a CheckResult, which carries the answer from the callback's
 * thread to the test's.
 */
#include "platform/AnalyticsSink.hpp"

#include "host/Console.hpp"
#include "host/HostLogCapture.hpp"
#include "host/ManualClock.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// FormatLine is called directly, so the expected texts depend on neither a file nor a clock.
// Parameters are written as a list of name, type and value, which keeps their order.
TEST(AnalyticsSinkFormat, LinesAreWrittenAsTheGameSentThem) {
    struct Case {
        const char* label;
        double seconds;
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        std::string line;
    };
    // The numbers are chosen at the edges of their types. 0.1f has no exact decimal form and
    // widens to 0.10000000149011612. 9007199254740993 is 2^53 + 1, which a double cannot hold, so
    // it comes out right only if integers are never converted to one. The byte \xff is not valid
    // UTF-8 and becomes the three bytes of U+FFFD.
    const std::vector<Case> cases{
        {"no parameters",
         0.0,
         "Game_Lobby_Show",
         {},
         R"({"t": 0.0, "event": "Game_Lobby_Show", "params": []})"},
        {"parameters keep their order",
         12.5,
         "PlayThemeStart",
         {{"Theme_name", std::string("Forest")},
          {"Theme_level", std::string("Basic")},
          {"Item_count", std::int64_t{10}}},
         R"({"t": 12.5, "event": "PlayThemeStart", "params": [["Theme_name", "text", "Forest"], )"
         R"(["Theme_level", "text", "Basic"], ["Item_count", "int", 10]]})"},
        {"a float arrives widened exactly",
         1.0,
         "LogTest",
         {{"float", static_cast<double>(0.1f)}},
         R"({"t": 1.0, "event": "LogTest", "params": [["float", "double", 0.10000000149011612]]})"},
        {"integers are 64-bit",
         1.0,
         "E",
         {{"big", std::int64_t{-2147483648LL}}, {"bigger", std::int64_t{9007199254740993LL}}},
         R"({"t": 1.0, "event": "E", "params": [["big", "int", -2147483648], ["bigger", "int", 9007199254740993]]})"},
        {"texts are escaped and bad UTF-8 replaced",
         1.0,
         "quote\"back\\slash\nline",
         {{"t\xff", std::string("tab\there")}},
         "{\"t\": 1.0, \"event\": \"quote\\\"back\\\\slash\\nline\", \"params\": [[\"t\xef\xbf\xbd\", "
         "\"text\", "
         "\"tab\\there\"]]}"},
    };
    for (const Case& c : cases) {
        // The line end belongs to what FormatLine returns; the table leaves it out to stay
        // readable.
        EXPECT_EQ(AnalyticsSink::FormatLine(c.seconds, c.name, c.parameters), c.line + "\n") << c.label;
    }
}

class AnalyticsSinkTest : public ::testing::Test {
protected:
    // Reads the file anew at each call, also while a sink is still open, so it sees only what has
    // already left the sink's own buffers.
    std::string FileText() const {
        return TemporaryFolder::ReadFile(_folder.Path() / AnalyticsSink::FILE_NAME);
    }

    TemporaryFolder _folder;
    // Time moves only through Advance(), which makes the "t" values exact. The sinks hold a lambda
    // that reads this clock, so they are locals of the tests and end before the fixture does.
    host::ManualClock _clock;
};

TEST_F(AnalyticsSinkTest, EachEventIsOnDiskAsSoonAsItIsSent) {
    AnalyticsSink sink(_folder.Path(), [this] { return _clock.Now(); });
    _clock.Advance(1.5);
    sink.LogEvent("Vantu_logo_show");
    // The sink is still alive here, so the line cannot owe its presence to a flush on destruction.
    EXPECT_EQ(FileText(), "{\"t\": 1.5, \"event\": \"Vantu_logo_show\", \"params\": []}\n");

    _clock.Advance(0.25);
    const std::vector<AnalyticsParameter> parameters{{"Puzzle_ID", std::string("p01")}};
    sink.LogEvent("PlayChallengeRoundStart", parameters);
    // Compares the whole file: the second event is stamped 1.5 + 0.25 = 1.75 and the first line
    // must be unchanged.
    EXPECT_EQ(FileText(), "{\"t\": 1.5, \"event\": \"Vantu_logo_show\", \"params\": []}\n"
                          "{\"t\": 1.75, \"event\": \"PlayChallengeRoundStart\", \"params\": "
                          "[[\"Puzzle_ID\", \"text\", \"p01\"]]}\n");
}

TEST_F(AnalyticsSinkTest, EventsAreAppendedToAnEarlierRun) {
    TemporaryFolder::WriteFile(_folder.Path() / AnalyticsSink::FILE_NAME, "earlier\n");
    AnalyticsSink sink(_folder.Path(), [this] { return _clock.Now(); });
    sink.LogEvent("E");
    // rfind with position 0 can match only at the start, so this asks whether the file begins with
    // the old line followed directly by a new object.
    EXPECT_EQ(FileText().rfind("earlier\n{", 0), 0u);
}

// A link planted at the file's name is not followed and a FIFO there is not written to (nor waited on
// for a reader): the events are dropped with one line saying so, and the game goes on.
TEST_F(AnalyticsSinkTest, OnlyARegularFileIsWritten) {
    TemporaryFolder elsewhere;
    elsewhere.Write("victim", "keep me");
    const std::filesystem::path file = _folder.Path() / AnalyticsSink::FILE_NAME;
    for (const char* kind : {"link", "FIFO"}) {
        // Both passes use the same name, so what the previous pass planted has to go first. For a
        // link, remove() takes away the link and not its target.
        std::filesystem::remove(file);
        // Stays -1 in the link pass, which skips the check on the FIFO further down.
        int reader = -1;
        if (std::string_view(kind) == "link") {
            std::filesystem::create_symlink(elsewhere.Path() / "victim", file);
        } else {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            // A reader that never reads, so that a write would go through rather than wait.
            reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
            ASSERT_GE(reader, 0);
        }
        // Capturing starts before the sink is built, so the line is counted whether it is logged
        // on construction or at the first event. Two events are sent, and still only one line may
        // appear.
        host::HostLogCapture log;
        {
            AnalyticsSink sink(_folder.Path(), [this] { return _clock.Now(); });
            sink.LogEvent("A");
            sink.LogEvent("B");
        }
        EXPECT_EQ(log.Count("events are dropped"), 1U) << kind;
        EXPECT_EQ(elsewhere.Read("victim"), "keep me") << kind;
        if (reader >= 0) {
            char byte = 0;
            // A read of 1 would mean that the sink had written into the FIFO. An empty one gives 0
            // when no writer has it open, or -1 when one does, because the reader is non-blocking.
            EXPECT_LE(::read(reader, &byte, 1), 0) << kind;
            ::close(reader);
        }
    }
}

// Hands the result of one check from the callback's thread to the test. The mutex guards the
// fields below it, so the test locks it again before reading them.
struct CheckResult {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    DependencyStatus status{};
    std::thread::id thread;

    // The callback keeps a pointer to this object, which must outlive the check. It notifies while
    // still holding the lock, so Wait() cannot return before notify_all() is done.
    AnalyticsService::CheckCallback Callback() {
        return [this](DependencyStatus result) {
            std::lock_guard lock(mutex);
            status = result;
            thread = std::this_thread::get_id();
            finished = true;
            done.notify_all();
        };
    }
    bool Wait() {
        std::unique_lock lock(mutex);
        // The predicate covers a callback that ran before the wait began, in which case this
        // returns at once. After five seconds without an answer it returns false.
        return done.wait_for(lock, std::chrono::seconds(5), [this] { return finished; });
    }
};

TEST_F(AnalyticsSinkTest, DependencyCheckCompletesOnAnotherThread) {
    struct Case {
        std::optional<DependencyStatus> forced;
        DependencyStatus expected;
    };
    // With nothing forced the sink reports AVAILABLE; a forced status is passed on unchanged. It
    // has to be set before the check is started.
    for (const Case& c :
         {Case{std::nullopt, DependencyStatus::AVAILABLE},
          Case{DependencyStatus::UNAVAILABLE_MISSING, DependencyStatus::UNAVAILABLE_MISSING}}) {
        AnalyticsSink sink(_folder.Path(), [this] { return _clock.Now(); });
        if (c.forced) {
            sink.ForceDependencyStatus(*c.forced);
        }
        CheckResult result;
        sink.CheckAndFixDependencies(result.Callback());
        ASSERT_TRUE(result.Wait());
        // Declared after `result`, so the lock is released before the mutex it holds is destroyed.
        std::lock_guard lock(result.mutex);
        EXPECT_EQ(result.status, c.expected);
        EXPECT_NE(result.thread, std::this_thread::get_id());
    }
}

TEST_F(AnalyticsSinkTest, ConsoleVariableForcesANamedFailure) {
    AnalyticsSink sink(_folder.Path(), [this] { return _clock.Now(); });
    // The status is given as number text, as on a console, and must come back under its name.
    ASSERT_TRUE(host::Console::Instance().SetValueFromText(AnalyticsSink::FORCED_STATUS_VARIABLE, "3"));
    CheckResult result;
    sink.CheckAndFixDependencies(result.Callback());
    ASSERT_TRUE(result.Wait());
    std::lock_guard lock(result.mutex);
    EXPECT_EQ(AnalyticsService::StatusName(result.status), "UnavailableMissing");
}

} // namespace
} // namespace platform
