#pragma once

#include "host/LogLevel.hpp"

#include <filesystem>
#include <functional>
#include <string_view>

namespace host {

// The process's one log sink. Every line goes to standard error and, once a file is opened (the
// `--log FILE` option), to that file as well. Nothing here filters by level: the game's wrapper
// `Debug` filters, and the few lines the game must always write (advertising notifications, the
// analytics dependency error) come here directly.
//
// Safe to call from any thread: the advertising service reports from a worker thread. Listeners are
// called under the sink's lock, so a listener must not write to the log itself.
class HostLog {
public:
    using Listener = std::function<void(LogLevel level, std::string_view line)>;

    // Writes one line as is; a line written without a level counts as an ordinary (DEBUG) line.
    static void Write(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Also writes every following line to `path` (truncated first). False, with a line on standard
    // error, when the file cannot be opened; the previous file, if any, is closed either way.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    // Standard error is on by default; the headless test runs may turn it off to keep their output short.
    static void SetStandardErrorEnabled(bool enabled);

    // Listeners see every line after it is written; the id removes the listener again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

} // namespace host
