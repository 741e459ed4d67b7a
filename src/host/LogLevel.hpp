#pragma once

namespace host {

// How much the game's log wrapper writes: a message is written when `Debug::logLevel` is at most the
// message's own level, and at EXCEPTION nothing is written at all.
enum class LogLevel { DEBUG = 0, WARNING = 1, ERROR = 2, EXCEPTION = 3 };

} // namespace host
