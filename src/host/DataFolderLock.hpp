#pragma once

#include <filesystem>
#include <string>

namespace host {

// One running copy of the game per data folder: an advisory lock (flock) on `<data dir>/duplora.lock`,
// held from start-up until the process ends. Without it two copies write the same preferences,
// games database and analytics file and undo each other's work.
//
// The lock goes with the open file, so the kernel lets go of it when the process ends, however it
// ends; the file itself stays and means nothing without the lock.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "duplora.lock";

    enum class Outcome {
        HELD,
        // Another process (or another lock object of this one) holds the folder.
        TAKEN,
        // The lock file cannot be made or locked (a read-only folder, say): nobody else is known to
        // hold the folder, and nothing in it can be written either.
        UNAVAILABLE,
    };

    // Tries once, without waiting. `error` says why when the outcome is not HELD.
    DataFolderLock(const std::filesystem::path& dataDirectory, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome Result() const { return _outcome; }

private:
    int _fd = -1;
    Outcome _outcome = Outcome::UNAVAILABLE;
};

} // namespace host
