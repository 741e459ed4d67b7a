/*
 * Checks which lines the Debug writers let through at each log level, how they turn values into
 * text, and which files HostLog agrees to write to. Each test runs on a fixture whose capture
 * holds the written lines, so they can be counted and read back in order. Debug::logLevel is
 * shared by the whole process, so a test may set it and TearDown puts it back. The level filters
 * Debug's writers but not HostLog::Write.
 */
#include "host/Debug.hpp"
#include "host/HostLogCapture.hpp"

#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace host {
namespace {

// Restores the process-wide level whatever a test set it to.
class DebugTest : public ::testing::Test {
protected:
    // The level goes to DEBUG, not to a saved value. LinesCarryTheirLevelAndText sets no level
    // itself and needs DEBUG for its Debug::Log lines to be written.
    void TearDown() override { Debug::logLevel = LogLevel::DEBUG; }
    HostLogCapture _log;
};

struct Operation {
    const char* name;
    LogLevel level;
    std::function<void()> write;
};

TEST_F(DebugTest, EachOperationIsWrittenOnlyAtOrBelowItsLevel) {
    const Operation operations[] = {
        {"Log", LogLevel::DEBUG, [] { Debug::Log("line"); }},
        {"LogWarning", LogLevel::WARNING, [] { Debug::LogWarning("line"); }},
        {"LogWarning with context", LogLevel::WARNING, [] { Debug::LogWarning("line", "Board"); }},
        {"LogWarningFormat", LogLevel::WARNING, [] { Debug::LogWarningFormat("{0}", "line"); }},
        {"LogError", LogLevel::ERROR, [] { Debug::LogError("line"); }},
        {"LogError with context", LogLevel::ERROR, [] { Debug::LogError("line", "Board"); }},
    };
    for (const LogLevel current :
         {LogLevel::DEBUG, LogLevel::WARNING, LogLevel::ERROR, LogLevel::EXCEPTION}) {
        for (const Operation& operation : operations) {
            Debug::logLevel = current;
            // Each operation writes the same text, so without this the count would include lines
            // from earlier rounds.
            _log.Clear();
            operation.write();
            // An operation at the current level still writes: LogWarning at WARNING gives one
            // line. EXCEPTION is tested on its own because it silences even the error writers.
            const bool expected = current != LogLevel::EXCEPTION &&
                                  static_cast<int>(current) <= static_cast<int>(operation.level);
            EXPECT_EQ(_log.Count("line"), expected ? 1U : 0U)
                << operation.name << " at level " << static_cast<int>(current);
        }
    }
}

TEST_F(DebugTest, LinesCarryTheirLevelAndText) {
    Debug::Log(42);
    Debug::Log(0.5f);
    Debug::Log(true);
    Debug::LogWarning("Missing sprite", "Left Borad");
    Debug::LogWarningFormat("Not contained {0} key in {1} state", "PlayMode", "InGame");
    Debug::LogError(std::string("no catalogue"));
    const auto entries = _log.Entries();
    // Stops the test here on a wrong count, as the indexes below would read past the end.
    ASSERT_EQ(entries.size(), 6U);
    EXPECT_EQ(entries[0].line, "42");
    EXPECT_EQ(entries[1].line, "0.5");
    EXPECT_EQ(entries[2].line, "True");
    EXPECT_EQ(entries[3].line, "Missing sprite (Left Borad)");
    EXPECT_EQ(entries[3].level, LogLevel::WARNING);
    EXPECT_EQ(entries[4].line, "Not contained PlayMode key in InGame state");
    EXPECT_EQ(entries[5].level, LogLevel::ERROR);
}

TEST_F(DebugTest, HostLogWritesUnfilteredToTheLogFile) {
    TemporaryFolder folder;
    ASSERT_TRUE(HostLog::OpenFile(folder.Path() / "run.log"));
    // The strictest level drops the LogError line, so the line that does arrive shows that
    // HostLog::Write does not consult the level.
    Debug::logLevel = LogLevel::EXCEPTION;
    Debug::LogError("filtered");
    HostLog::Write("vantu HandleAdLoaded event received");
    HostLog::CloseFile();
    EXPECT_EQ(folder.Read("run.log"), "vantu HandleAdLoaded event received\n");
    // The capture holds the line without the newline that the file gets.
    EXPECT_EQ(_log.Lines(), std::vector<std::string>{"vantu HandleAdLoaded event received"});
}

// A missing folder, a link planted at the name (opening it would empty the file it points to) and a
// FIFO there (a reader that never reads would hold every line) are each refused.
TEST_F(DebugTest, LogFileThatIsNotARegularFileIsRefused) {
    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    elsewhere.Write("victim", "keep me");
    std::filesystem::create_symlink(elsewhere.Path() / "victim", folder.Path() / "link.log");
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo.log").c_str(), 0600), 0);
    // O_NONBLOCK lets this open return although the FIFO has no writer yet. With a reader present,
    // opening it for writing would succeed, so a refusal has to come from the kind of file.
    const int reader = ::open((folder.Path() / "fifo.log").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const char* name : {"missing/run.log", "link.log", "fifo.log"}) {
        EXPECT_FALSE(HostLog::OpenFile(folder.Path() / name)) << name;
        HostLog::Write("still written to standard error");
    }
    HostLog::CloseFile();
    // One line for each of the three refused names: a refusal loses the file but not the line.
    EXPECT_EQ(_log.Count("still written"), 3U);
    EXPECT_EQ(elsewhere.Read("victim"), "keep me");
    char byte = 0;
    // The read gives 0 when no writer is connected and -1 when one is but has sent nothing. Either
    // way no byte reached the FIFO.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

} // namespace
} // namespace host
