#pragma once

#include "host/LogLevel.hpp"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Records every host log line written while it lives, so that a test can check what the game said.
// Lines still go to standard error as usual. Captures may nest; each sees every line.
class HostLogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string line;
    };

    HostLogCapture();
    ~HostLogCapture();
    HostLogCapture(const HostLogCapture&) = delete;
    HostLogCapture& operator=(const HostLogCapture&) = delete;

    std::vector<Entry> Entries() const;
    std::vector<std::string> Lines() const;
    // How many captured lines contain `text`.
    std::size_t Count(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    int _listenerId = 0;
};

} // namespace host
