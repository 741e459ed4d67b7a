/*
 * Collects log lines through a listener registered for the object's lifetime. The listener runs on
 * whichever thread logs, so the readers take the same mutex and return copies.
 */
#include "host/HostLogCapture.hpp"

#include "host/HostLog.hpp"

#include <algorithm>

namespace host {

HostLogCapture::HostLogCapture() {
    _listenerId = HostLog::AddListener([this](LogLevel level, std::string_view line) {
        std::lock_guard lock(_mutex);
        _entries.push_back({level, std::string(line)});
    });
}

HostLogCapture::~HostLogCapture() {
    // Waits for a line being written, so afterwards no call can reach the members about to be
    // destroyed.
    HostLog::RemoveListener(_listenerId);
}

std::vector<HostLogCapture::Entry> HostLogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> HostLogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    lines.reserve(_entries.size());
    for (const Entry& entry : _entries) {
        lines.push_back(entry.line);
    }
    return lines;
}

// A line counts once however often it contains the text.
std::size_t HostLogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(),
                      [text](const Entry& entry) { return entry.line.find(text) != std::string::npos; }));
}

void HostLogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace host
