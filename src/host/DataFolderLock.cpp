#include "host/DataFolderLock.hpp"

#include <cerrno>
#include <cstring>
#include <sys/file.h>

namespace host {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDirectory, std::string& error)
    : _file(dataDirectory / FILE_NAME, RegularFile::Mode::READ_WRITE) {
    const std::filesystem::path file = dataDirectory / FILE_NAME;
    if (!_file.IsOpen()) {
        error = file.string() + " " + _file.Describe();
        return;
    }
    while (::flock(_file.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        _outcome = errno == EWOULDBLOCK ? Outcome::TAKEN : Outcome::UNAVAILABLE;
        error = _outcome == Outcome::TAKEN ? "another copy of the game is using " + dataDirectory.string()
                                           : file.string() + " cannot be locked: " + std::strerror(errno);
        _file.Close();
        return;
    }
    _outcome = Outcome::HELD;
}

} // namespace host
