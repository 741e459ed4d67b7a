#include "host/RegularFile.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace host {

namespace {

int FlagsOf(RegularFile::Mode mode) {
    // O_NONBLOCK: opening a FIFO for reading returns at once instead of waiting for a writer (and for
    // writing fails at once without a reader), so the check below can refuse it.
    constexpr int always = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    switch (mode) {
    case RegularFile::Mode::READ:
        return always | O_RDONLY;
    case RegularFile::Mode::APPEND:
        return always | O_WRONLY | O_APPEND | O_CREAT;
    // Truncation leaves whatever is not a regular file alone: a link is refused before it, and a FIFO
    // or a device ignores it.
    case RegularFile::Mode::REPLACE:
        return always | O_WRONLY | O_TRUNC | O_CREAT;
    case RegularFile::Mode::READ_WRITE:
        return always | O_RDWR | O_CREAT;
    case RegularFile::Mode::CREATE:
        return always | O_WRONLY | O_CREAT | O_EXCL;
    }
    return always | O_RDONLY;
}

RegularFile::Problem ProblemOf(int error) {
    switch (error) {
    case ENOENT:
        return RegularFile::Problem::MISSING;
    case EEXIST:
        return RegularFile::Problem::EXISTS;
    // What O_NOFOLLOW reports for a link at the name.
    case ELOOP:
        return RegularFile::Problem::LINK;
    case EISDIR:
        return RegularFile::Problem::FOLDER;
    // A FIFO without a reader opened for writing, or a device with nothing behind it.
    case ENXIO:
        return RegularFile::Problem::NOT_REGULAR;
    default:
        return RegularFile::Problem::OTHER;
    }
}

} // namespace

RegularFile::RegularFile(const std::filesystem::path& path, Mode mode) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), FlagsOf(mode), 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        _errno = errno;
        _problem = ProblemOf(_errno);
        return;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        _errno = errno;
        _problem = Problem::OTHER;
    } else if (S_ISDIR(status.st_mode)) {
        _problem = Problem::FOLDER;
    } else if (!S_ISREG(status.st_mode)) {
        _problem = Problem::NOT_REGULAR;
    }
    if (_problem != Problem::NONE) {
        ::close(fd);
        return;
    }
    // A regular file ignores O_NONBLOCK; it is cleared so that nothing later depends on that.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    _fd = fd;
    _size = static_cast<std::uintmax_t>(status.st_size);
}

RegularFile RegularFile::Temporary(const std::string& prefix, std::filesystem::path& path) {
    // mkostemp opens with O_CREAT | O_EXCL, so no other writer shares the file and no link planted in
    // the folder is followed.
    std::string pattern = prefix + "XXXXXX";
    RegularFile file;
    file._fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (file._fd < 0) {
        file._errno = errno;
        file._problem = Problem::OTHER;
    }
    path = pattern;
    return file;
}

RegularFile::~RegularFile() {
    Close();
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _problem(other._problem), _errno(other._errno), _size(other._size) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        Close();
        _fd = std::exchange(other._fd, -1);
        _problem = other._problem;
        _errno = other._errno;
        _size = other._size;
    }
    return *this;
}

std::string RegularFile::Describe() const {
    switch (_problem) {
    case Problem::NONE:
        return "is open";
    case Problem::MISSING:
        return "does not exist";
    case Problem::EXISTS:
        return "exists already";
    case Problem::LINK:
        return "is a symbolic link, which is not followed";
    case Problem::FOLDER:
        return "is a folder";
    case Problem::NOT_REGULAR:
        return "is not a regular file (a FIFO, a device or a socket)";
    case Problem::OTHER:
        break;
    }
    return std::string("cannot be opened: ") + std::strerror(_errno);
}

bool RegularFile::ReadAll(std::string& text, std::uintmax_t limit) {
    const std::size_t start = text.size();
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = ::read(_fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (text.size() - start + static_cast<std::size_t>(got) > limit) {
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

bool RegularFile::Write(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(_fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool RegularFile::Sync() {
    return ::fsync(_fd) == 0;
}

bool RegularFile::Close() {
    if (_fd < 0) {
        return true;
    }
    return ::close(std::exchange(_fd, -1)) == 0;
}

} // namespace host
