#include "host/DataFolderLock.hpp"

#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

// The lock belongs to the open file, so two lock objects of one process stand for two copies of the
// game as well as two processes would.
TEST(DataFolderLockTest, OneHolderPerFolderUntilItLetsGo) {
    TemporaryFolder folder;
    TemporaryFolder other;
    std::string error;
    {
        const DataFolderLock first(folder.Path(), error);
        ASSERT_EQ(first.Result(), DataFolderLock::Outcome::HELD) << error;
        const DataFolderLock second(folder.Path(), error);
        EXPECT_EQ(second.Result(), DataFolderLock::Outcome::TAKEN);
        EXPECT_NE(error.find("another copy"), std::string::npos) << error;
        EXPECT_EQ(DataFolderLock(other.Path(), error).Result(), DataFolderLock::Outcome::HELD);
    }
    EXPECT_EQ(DataFolderLock(folder.Path(), error).Result(), DataFolderLock::Outcome::HELD);
}

TEST(DataFolderLockTest, LinkAtTheLockNameIsNotFollowed) {
    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    std::filesystem::create_symlink(elsewhere.Path() / "target", folder.Path() / DataFolderLock::FILE_NAME);
    std::string error;
    const DataFolderLock lock(folder.Path(), error);
    EXPECT_EQ(lock.Result(), DataFolderLock::Outcome::UNAVAILABLE);
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "target"));
}

} // namespace
} // namespace host
