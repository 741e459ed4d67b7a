#include "host/Debug.hpp"

namespace host {

void Debug::WriteText(LogLevel level, std::string text, std::string_view context) {
    if (!context.empty()) {
        text += " (";
        text += context;
        text += ')';
    }
    // Errors are problems for the terminal too; the rest is the game's diagnostics, for the log file.
    if (static_cast<int>(level) >= static_cast<int>(LogLevel::ERROR)) {
        HostLog::Write(level, text);
    } else {
        HostLog::WriteDiagnostic(level, text);
    }
}

} // namespace host
