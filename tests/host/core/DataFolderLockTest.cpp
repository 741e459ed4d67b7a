#include "host/DataFolderLock.hpp"

#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace host {
namespace {

// The lock belongs to the open file, so two lock objects of one process stand for two copies of the
// game as well as two processes would.
TEST(DataFolderLockTest, OneHolderPerFolderUntilItLetsGo) {
    TemporaryFolder folder;
    TemporaryFolder other;
    {
        const DataFolderLock first(folder.Path());
        ASSERT_EQ(first.outcome(), DataFolderLock::Outcome::HELD) << first.Held().Error().message;
        EXPECT_TRUE(first.Held());
        const DataFolderLock second(folder.Path());
        EXPECT_EQ(second.outcome(), DataFolderLock::Outcome::TAKEN);
        ASSERT_FALSE(second.Held());
        const std::string& error = second.Held().Error().message;
        EXPECT_NE(error.find("Another copy of the game is using the data folder"), std::string::npos)
            << error;
        EXPECT_EQ(DataFolderLock(other.Path()).outcome(), DataFolderLock::Outcome::HELD);
    }
    EXPECT_EQ(DataFolderLock(folder.Path()).outcome(), DataFolderLock::Outcome::HELD);
}

// Whatever stands at the lock's name and is not a regular file keeps the lock from being taken: the
// thing is left as it is, and no file elsewhere is made or held.
TEST(DataFolderLockTest, NothingButAFileAtTheLockNameIsLocked) {
    const struct {
        const char* name;
        void (*plant)(const std::filesystem::path& lock, const std::filesystem::path& elsewhere);
        const char* said;
    } cases[] = {
        {"a link to nothing",
         [](const auto& lock, const auto& elsewhere) {
             std::filesystem::create_symlink(elsewhere / "target", lock);
         },
         "symbolic link"},
        {"a link to a file",
         [](const auto& lock, const auto& elsewhere) {
             TemporaryFolder::WriteFile(elsewhere / "target", "");
             std::filesystem::create_symlink(elsewhere / "target", lock);
         },
         "symbolic link"},
        {"a folder", [](const auto& lock, const auto&) { std::filesystem::create_directory(lock); },
         "folder"},
        {"a FIFO", [](const auto& lock, const auto&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         "not a regular file"},
    };
    for (const auto& c : cases) {
        TemporaryFolder folder;
        TemporaryFolder elsewhere;
        const std::filesystem::path lock = folder.Path() / DataFolderLock::FILE_NAME;
        c.plant(lock, elsewhere.Path());
        const auto planted = std::filesystem::symlink_status(lock).type();
        const bool targetThere = std::filesystem::exists(elsewhere.Path() / "target");
        {
            const DataFolderLock first(folder.Path());
            EXPECT_EQ(first.outcome(), DataFolderLock::Outcome::UNAVAILABLE) << c.name;
            ASSERT_FALSE(first.Held()) << c.name;
            const std::string& error = first.Held().Error().message;
            EXPECT_NE(error.find(lock.string()), std::string::npos) << c.name << ": " << error;
            EXPECT_NE(error.find(c.said), std::string::npos) << c.name << ": " << error;
            // A second copy is refused the same way, never let in beside the first.
            EXPECT_NE(DataFolderLock(folder.Path()).outcome(), DataFolderLock::Outcome::HELD) << c.name;
        }
        EXPECT_EQ(std::filesystem::symlink_status(lock).type(), planted) << c.name;
        EXPECT_EQ(std::filesystem::exists(elsewhere.Path() / "target"), targetThere) << c.name;
    }
}

} // namespace
} // namespace host
