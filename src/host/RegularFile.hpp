#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// A file of the data folder, opened only when it is a regular file reached through no link at its own
// name: a link planted there is not followed (so nothing is read or written elsewhere), and a FIFO or
// a device is refused at once instead of blocking the open or the reads and writes after it. The
// folders above the name are the player's choice and are followed as usual.
//
// Lifecycle: a file is open from a successful construction until it is destroyed or moved from; one
// that failed to open says why and does nothing else. The POSIX calls of the data folder's files live
// in RegularFile.cpp, which a build for another platform replaces.
class RegularFile {
public:
    enum class Mode {
        // An existing file, read from its start.
        READ,
        // Written at its end; made when missing.
        APPEND,
        // Written from empty: emptied when it exists, made when missing.
        REPLACE,
        // Read and written; made when missing.
        READ_WRITE,
        // A new file; refused when anything at all stands at the name.
        CREATE,
    };

    enum class Problem {
        NONE,
        // Nothing at the name (READ).
        MISSING,
        // Something stands at the name already (CREATE).
        EXISTS,
        LINK,
        FOLDER,
        // A FIFO, a device or a socket.
        NOT_REGULAR,
        // Any other failure of the system (permissions, a read-only disk, no space): see `Describe`.
        OTHER,
    };

    RegularFile(const std::filesystem::path& path, Mode mode);
    // A new file, read and written, of a name nobody uses: `prefix` and six random characters; `path`
    // is set to that name.
    static RegularFile Temporary(const std::string& prefix, std::filesystem::path& path);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return _fd >= 0; }
    Problem Failure() const { return _problem; }
    // Why the file is not open, as the end of a sentence naming it: "is a symbolic link, which is not
    // followed", "cannot be opened: Permission denied".
    std::string Describe() const;
    // The operating system's handle, for calls this class does not make (a lock).
    int Descriptor() const { return _fd; }
    // The size when it was opened.
    std::uintmax_t Size() const { return _size; }

    // Appends the rest of the file to `text`, at most `limit` bytes in all; false on a read error or
    // when there is more than that.
    bool ReadAll(std::string& text, std::uintmax_t limit);
    // Writes all of `bytes`, going on after short writes and interruptions.
    bool Write(std::string_view bytes);
    // Makes what was written durable.
    bool Sync();
    // Closes at once; false when the system reports a failure of the writes that closing completes.
    bool Close();

private:
    RegularFile() = default;

    int _fd = -1;
    Problem _problem = Problem::NONE;
    // The system's error number for OTHER.
    int _errno = 0;
    std::uintmax_t _size = 0;
};

} // namespace host
