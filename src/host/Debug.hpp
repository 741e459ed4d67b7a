#pragma once

#include "host/CompositeFormat.hpp"
#include "host/HostLog.hpp"
#include "host/LogLevel.hpp"

#include <atomic>
#include <string>
#include <string_view>

namespace host {

// The game's log wrapper. Every line goes to the host log (`HostLog`) when the process-wide level
// allows it:
//   Log                         written while logLevel <= DEBUG
//   LogWarning, LogWarningFormat written while logLevel <= WARNING
//   LogError                    written while logLevel <= ERROR
// and at EXCEPTION nothing is written. A message may be of any kind with a text (see
// `CompositeFormat::Argument`). The level starts at DEBUG; build information lowers it at start-up.
// Errors reach the terminal as well; ordinary lines and warnings are diagnostics, for the log file.
class Debug {
public:
    // Process-wide and atomic, because worker threads may log too.
    static inline std::atomic<LogLevel> logLevel{LogLevel::DEBUG};

    // Whether a message of `level` is written under the current `logLevel`.
    static bool IsWritten(LogLevel level) {
        const LogLevel current = logLevel.load(std::memory_order_relaxed);
        return current != LogLevel::EXCEPTION && static_cast<int>(current) <= static_cast<int>(level);
    }

    template <typename T> static void Log(const T& message) { Write(LogLevel::DEBUG, message, {}); }

    template <typename T> static void LogWarning(const T& message) { Write(LogLevel::WARNING, message, {}); }
    // `context` names the scene object concerned; it is appended to the line in parentheses.
    template <typename T> static void LogWarning(const T& message, std::string_view context) {
        Write(LogLevel::WARNING, message, context);
    }

    template <typename... Args> static void LogWarningFormat(std::string_view format, const Args&... args) {
        if (IsWritten(LogLevel::WARNING)) {
            WriteText(LogLevel::WARNING, CompositeFormat::Format(format, args...), {});
        }
    }

    template <typename T> static void LogError(const T& message) { Write(LogLevel::ERROR, message, {}); }
    template <typename T> static void LogError(const T& message, std::string_view context) {
        Write(LogLevel::ERROR, message, context);
    }

private:
    template <typename T> static void Write(LogLevel level, const T& message, std::string_view context) {
        // Checked before the message is turned into text, so that filtered lines cost nothing.
        if (IsWritten(level)) {
            WriteText(level, CompositeFormat::Argument(message).Text(), context);
        }
    }

    static void WriteText(LogLevel level, std::string text, std::string_view context);
};

} // namespace host
