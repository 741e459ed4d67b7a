#include "host/DataFolderLock.hpp"

#include <array>

// The browser's data folder lock: the browser keeps the game's data folder per site (in IndexedDB),
// and any number of tabs may open the site, so the lock is a Web Lock of the site's, named for the
// folder. Asking for one is asynchronous, so DataFolderLock.js asks before the game's `main` runs
// (the runtime waits for the answer) and this reads the answer. The lock goes with the page: the
// browser lets go of it when the tab closes, however it closes.

extern "C" {
// 0: held, 1: another tab holds it, 2: the browser refused it (the reason in `duplora_web_lock_error`,
// cut to fit the buffer).
int duplora_web_lock_outcome();
void duplora_web_lock_error(char* buffer, int size);
void duplora_web_lock_release();
}

namespace host {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDirectory) {
    switch (duplora_web_lock_outcome()) {
    case 0:
        _outcome = Outcome::HELD;
        return;
    case 1:
        _outcome = Outcome::TAKEN;
        _held = Failure{"Another copy of the game is using its data in this browser (the game is open in "
                        "another tab or window): close it first, then reload this page"};
        return;
    default: {
        _outcome = Outcome::UNAVAILABLE;
        std::array<char, 256> reason{};
        duplora_web_lock_error(reason.data(), static_cast<int>(reason.size()));
        _held = Failure{"the browser's lock for " + dataDirectory.string() +
                        " cannot be taken: " + reason.data()};
        return;
    }
    }
}

DataFolderLock::~DataFolderLock() {
    if (_outcome == Outcome::HELD) {
        duplora_web_lock_release();
    }
}

} // namespace host
