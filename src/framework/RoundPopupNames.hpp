#pragma once

#include <functional>

// The names and parameter keys of the popups that end a round, shared by the in-game state, which
// pushes them by name, and the popups themselves, which sit above it. Each popup takes its names
// from its entry here.
struct RoundPopupNames {
    RoundPopupNames() = delete;

    struct ChallengeContinue {
        using CallbackReward = std::function<void(float)>;

        static constexpr const char* STATE_NAME = "Challenge Continue";
        static constexpr const char* PARAM_SCORE = "Score";
        static constexpr const char* PARAM_CALLBACK_REWARD = "CallbackReward";
    };

    struct ChallengeResult {
        static constexpr const char* STATE_NAME = "Result";
        static constexpr const char* PARAM_SCORE = "Score";
    };

    struct ThemeGameOver {
        static constexpr const char* STATE_NAME = "Game Over";
    };

    struct ThemeRoundCompleted {
        using CallbackNext = std::function<void()>;

        static constexpr const char* STATE_NAME = "Theme Round Complete";
        static constexpr const char* PARAM_ROUND = "Round";
        static constexpr const char* PARAM_MAX_ROUND = "MaxRound";
        static constexpr const char* PARAM_CALLBACK_NEXT = "CallbackNext";
    };

    struct ThemeStageCompleted {
        static constexpr const char* STATE_NAME = "Theme Stage Complete";
        static constexpr const char* PARAM_THEME_NAME = "ThemeName";
    };
};
