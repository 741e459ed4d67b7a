#include "host/DataFolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDirectory, std::string& error) {
    const std::filesystem::path file = dataDirectory / FILE_NAME;
    // A link planted at the lock's name is not followed, so the lock never creates or holds a file
    // elsewhere.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (_fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    while (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        _outcome = errno == EWOULDBLOCK ? Outcome::TAKEN : Outcome::UNAVAILABLE;
        error = _outcome == Outcome::TAKEN ? "another copy of the game is using " + dataDirectory.string()
                                           : "cannot lock " + file.string() + ": " + std::strerror(errno);
        ::close(_fd);
        _fd = -1;
        return;
    }
    _outcome = Outcome::HELD;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

} // namespace host
