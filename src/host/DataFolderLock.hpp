#pragma once

#include "host/RegularFile.hpp"
#include "host/Result.hpp"

#include <filesystem>
#include <optional>

namespace host {

// One running copy of the game per data folder: an advisory lock (flock) on `<data dir>/duplora.lock`,
// held from start-up until the process ends. Without it two copies write the same preferences,
// games database and analytics file and undo each other's work, so a copy that cannot take the lock,
// for whatever reason, does not start.
//
// The lock goes with the open file, so the kernel lets go of it when the process ends, however it
// ends; the file itself stays and means nothing without the lock. The lock file is opened as a
// regular file only: a link, a folder or a FIFO at its name is left as it is and the lock is not taken.
//
// Lifecycle: taken (or not) once, in the constructor; let go of in the destructor. How the lock is
// taken is this class's own matter: the web build's implementation (host/web) takes a Web Lock of the
// browser's instead, and opens no file.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "duplora.lock";

    enum class Outcome {
        HELD,
        // Another process (or another lock object of this one) holds the folder.
        TAKEN,
        // The lock cannot be taken (something that is not a file at its name, a read-only folder):
        // nobody else is known to hold the folder, and no copy may write it unlocked.
        UNAVAILABLE,
    };

    // Tries once, without waiting.
    explicit DataFolderLock(const std::filesystem::path& dataDirectory);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return _outcome; }
    // Nothing when the lock is held; otherwise why not: for TAKEN the whole sentence the player reads
    // (what holds the folder and what to do), otherwise naming the file.
    const Result<void>& Held() const { return _held; }

private:
    // The open lock file, while the lock is held.
    std::optional<RegularFile> _file;
    Outcome _outcome = Outcome::UNAVAILABLE;
    Result<void> _held;
};

} // namespace host
