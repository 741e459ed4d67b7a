/*
 * Appends a non-empty context in parentheses to an already filtered message and writes it.
 */
#include "host/Debug.hpp"

namespace host {

void Debug::WriteText(LogLevel level, std::string text, std::string_view context) {
    if (!context.empty()) {
        text += " (";
        text += context;
        text += ')';
    }
    HostLog::Write(level, text);
}

} // namespace host
