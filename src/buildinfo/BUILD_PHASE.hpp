#pragma once

#include <string_view>

// Whether the game runs as a development build (developer controls, test advertisement units, debug
// output, every log line) or as a release build.
enum class BUILD_PHASE { DEV = 0, REAL = 1 };

// The phase's own name, as the version label shows it.
constexpr std::string_view ToString(BUILD_PHASE phase) {
    return phase == BUILD_PHASE::DEV ? "DEV" : "REAL";
}
