#include "host/HostLog.hpp"

#include "host/RegularFile.hpp"

#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace host {

namespace {

struct SinkState {
    std::mutex mutex;
    std::optional<RegularFile> file;
    bool standardError = true;
    LogLevel standardErrorLevel = LogLevel::WARNING;
    int nextListenerId = 1;
    std::map<int, HostLog::Listener> listeners;
};

// Created on first use so that lines written during static initialisation are safe.
SinkState& State() {
    static SinkState state;
    return state;
}

} // namespace

void HostLog::Write(std::string_view line) {
    Write(LogLevel::DEBUG, line);
}

void HostLog::Write(LogLevel level, std::string_view line) {
    WriteLine(level, line, level);
}

void HostLog::WriteDiagnostic(LogLevel level, std::string_view line) {
    // Shown on the terminal as if it were an ordinary line.
    WriteLine(level, line, LogLevel::DEBUG);
}

void HostLog::WriteLine(LogLevel level, std::string_view line, LogLevel terminalLevel) {
    SinkState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.standardError &&
        static_cast<int>(terminalLevel) >= static_cast<int>(state.standardErrorLevel)) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (state.file) {
        // One write a line, so that the file is complete up to the last line when the process dies.
        std::string text;
        text.reserve(line.size() + 1);
        text.append(line).push_back('\n');
        state.file->Write(text);
    }
    for (const auto& [id, listener] : state.listeners) {
        listener(level, line);
    }
}

bool HostLog::OpenFile(const std::filesystem::path& path) {
    SinkState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.reset();
    // Only a regular file is written: a link at the name (which would empty the file it points to) is
    // not followed, and a FIFO is not waited on.
    RegularFile file(path, RegularFile::Mode::REPLACE);
    if (!file.IsOpen()) {
        std::fprintf(stderr, "Cannot open the log file %s: it %s\n", path.string().c_str(),
                     file.Describe().c_str());
        return false;
    }
    state.file.emplace(std::move(file));
    return true;
}

void HostLog::CloseFile() {
    SinkState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.reset();
}

void HostLog::SetStandardErrorLevel(LogLevel lowest) {
    SinkState& state = State();
    std::lock_guard lock(state.mutex);
    state.standardErrorLevel = lowest;
}

void HostLog::SetStandardErrorEnabled(bool enabled) {
    SinkState& state = State();
    std::lock_guard lock(state.mutex);
    state.standardError = enabled;
}

int HostLog::AddListener(Listener listener) {
    SinkState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up and are not handed out again, so a stale id cannot remove another listener.
    const int id = state.nextListenerId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void HostLog::RemoveListener(int id) {
    SinkState& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.erase(id);
}

} // namespace host
