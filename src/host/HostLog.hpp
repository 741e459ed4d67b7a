#pragma once

#include "host/LogLevel.hpp"

#include <filesystem>
#include <functional>
#include <string_view>

namespace host {

// The process's one log sink. Every line goes to the log file once one is opened (the data folder's
// log, or the `--log FILE` option's) and to the listeners; standard error, the player's terminal,
// shows only the problems (warnings and errors, but not the game's diagnostics) unless it is asked
// for more. Apart from that nothing
// here filters by level: the game's wrapper `Debug` filters, and the few lines the game must always
// write (advertising notifications, the analytics dependency error) come here directly.
//
// Safe to call from any thread: the advertising service reports from a worker thread. Listeners are
// called under the sink's lock, so a listener must not write to the log itself.
class HostLog {
public:
    using Listener = std::function<void(LogLevel level, std::string_view line)>;

    // Writes one line as is; a line written without a level counts as an ordinary (DEBUG) line.
    static void Write(std::string_view line);
    static void Write(LogLevel level, std::string_view line);
    // A line of the game's own diagnostics (its wrapper's ordinary lines and warnings): the log file and
    // the listeners get it, the terminal only when it is asked for every line.
    static void WriteDiagnostic(LogLevel level, std::string_view line);

    // Also writes every following line to `path` (truncated first), a regular file only: a link at the
    // name is not followed and a FIFO is not written. False, with a line on standard error, when the
    // file cannot be opened; the previous file, if any, is closed either way.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();

    // Lines of `lowest` and above reach standard error; `LogLevel::WARNING` until changed.
    static void SetStandardErrorLevel(LogLevel lowest);
    // Standard error is on by default; the headless benchmarks turn it off to keep their output short.
    static void SetStandardErrorEnabled(bool enabled);

    // Listeners see every line after it is written; the id removes the listener again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

private:
    // `terminalLevel` decides whether standard error shows the line.
    static void WriteLine(LogLevel level, std::string_view line, LogLevel terminalLevel);
};

} // namespace host
