#pragma once

#include "host/Vector3.hpp"

#include <string>

namespace content {

// The constants of the in-game state, kept here so that the screens that open it (home, theme cards,
// result popups) name its parameter keys without depending on the state itself.
class InGameConstants {
public:
    InGameConstants() = delete;

    // Travel time of the reward-item text, and where it starts relative to its resting place.
    static constexpr float HUD_TIME = 2.0f;
    static constexpr host::Vector3 HUD_BEGIN_OFFSET{0.0f, -200.0f, 0.0f};
    // Seconds the curtains take to slide, and the wait after they have.
    static constexpr float CURTAIN_MOVE_TIME = 0.5f;
    // Extra seconds of wait after a round's time bonus has been added to the countdown.
    static constexpr float BONUS_TIME_DELAY = 1.0f;
    // The hinted token index while no hint is active.
    static constexpr int INVALID_PUZZLE_TOKEN_INDEX = -1;

    // Keys of the in-game state's parameter map.
    static inline const std::string PARAM_PLAY_MODE = "PlayMode";
    static inline const std::string PARAM_PUZZLE_IMAGE_DATAS = "PuzzleImageDatas";
    static inline const std::string PARAM_THEME_NAME = "ThemeName";
};

} // namespace content
