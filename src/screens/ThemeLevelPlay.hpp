#pragma once

#include "content/PlayMode.hpp"

#include <string>

// Starts a theme level: the in-game state is pushed, forced, with the level's play mode, the theme's
// name and its pictures of a fitting difficulty that are not yet completed at that level (all of them
// with `everyPicture`, for a theme already completed). Without one, the message box says that the
// level has no pictures to play and its OK goes home.
class ThemeLevelPlay {
public:
    ThemeLevelPlay() = delete;

    static void Start(const std::string& themeName, content::PlayMode level, bool everyPicture);
};
