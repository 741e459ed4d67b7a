#pragma once

#include <cstdint>
#include <string_view>

namespace content {

// The ways of playing. The values are stored in the content pack and the member names in the player's
// progress keys, so both must stay as they are (the spelling of CHALLANGE included).
enum class PlayMode : std::int32_t {
    THEME_BASIC = 0,
    THEME_MASTER = 1,
    CHALLANGE = 2,
    // Declared for stored data; no screen starts it.
    DAILY = 3,
};

// The member's name as the messages and stored keys spell it; "" for a value outside the members.
constexpr std::string_view NameOf(PlayMode mode) {
    switch (mode) {
    case PlayMode::THEME_BASIC:
        return "THEME_BASIC";
    case PlayMode::THEME_MASTER:
        return "THEME_MASTER";
    case PlayMode::CHALLANGE:
        return "CHALLANGE";
    case PlayMode::DAILY:
        return "DAILY";
    }
    return "";
}

} // namespace content
