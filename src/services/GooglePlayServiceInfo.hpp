#pragma once

// The games service's identifiers for this game: settings of the deployment, issued by the service.
class GooglePlayServiceInfo {
public:
    // The game's one leaderboard.
    static constexpr const char* leaderboard_duplora = "CgkIq8Xv2NIYEAIQAQ";
    // The games service's OAuth scope for games, asked for at sign-in next to "profile".
    static constexpr const char* GAMES_SCOPE = "https://www.googleapis.com/auth/games";
};
