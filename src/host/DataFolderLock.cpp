/*
 * Opens the lock file and tries once to lock it, recording either the held lock or the reason for
 * failure; on failure the file is closed again, so an open file means a held lock.
 */
#include "host/DataFolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <sys/file.h>

namespace host {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDirectory)
    : _file(std::in_place, dataDirectory / FILE_NAME, RegularFile::Mode::READ_WRITE) {
    const std::filesystem::path file = dataDirectory / FILE_NAME;
    if (!_file->IsOpen()) {
        _held = Failure{file.string() + " " + _file->Describe()};
        _file.reset();
        return;
    }
    // The loop only repeats a call interrupted by a signal. LOCK_NB makes a lock held elsewhere
    // fail at once with EWOULDBLOCK instead of waiting.
    while (::flock(_file->Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        _outcome = errno == EWOULDBLOCK ? Outcome::TAKEN : Outcome::UNAVAILABLE;
        _held = Failure{_outcome == Outcome::TAKEN
                            ? "Another copy of the game is using the data folder " + dataDirectory.string() +
                                  "; close it first, or start this copy with --data-dir and another folder"
                            : file.string() + " cannot be locked: " + std::strerror(errno)};
        _file.reset();
        return;
    }
    _outcome = Outcome::HELD;
}

DataFolderLock::~DataFolderLock() = default;

} // namespace host
