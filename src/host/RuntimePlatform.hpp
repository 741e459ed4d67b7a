#pragma once

namespace host {

// The platform the game runs on; the desktop build counts as `Other` unless told otherwise.
enum class RuntimePlatform { Android, IOS, Other };

} // namespace host
