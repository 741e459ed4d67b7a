#pragma once

#include "host/Component.hpp"
#include "platform/GamesService.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Takes a bool; sign-in completions.
using ActionBool = std::function<void(bool)>;

// The games-service logic: configuration, interactive sign-in, the leaderboard, and the saved-game
// requests that the cloud save is built on. Sign-in state lives in the service; nothing here keeps a
// copy.
//
// Lifecycle contract: added to the facade's object and `Init` once by the facade's start-up, before
// any other call. Every call comes from the main loop, and every completion is delivered there.
class GooglePlayServiceCtrl : public host::Component {
public:
    using SavedGameCallback = platform::GamesService::SavedGameCallback;
    using ReadCallback = platform::GamesService::ReadCallback;

    void Init();
    // Always asks the player (never silently); `onLogIn`, when given, hears whether it worked.
    void LogIn(ActionBool onLogIn);
    void LogOut();
    bool IsLoggedIn() const;
    // The signed-in player's id; empty while signed out.
    std::string GetUserId() const;

    void ShowLeaderBoard();
    // Posts `score` when signed in; a score reported while signed out is dropped, not kept for later.
    void AddScoreToLeaderBorad(std::int64_t score);
    // Logs the player's own entry of the leaderboard.
    void GetLeaderboardScore();

    // --- Saved games ---------------------------------------------------------------------------
    // Opens (creating when missing) the named saved game; conflicting copies are settled by the
    // longest played time, and the service may answer from its cache.
    void OpenSavedGameForCloud(const std::string& filename, SavedGameCallback onOpened);
    // Writes `data` over an opened saved game with its played time and description; the handle is
    // spent by the commit.
    void CommitSavedGame(const platform::SavedGame& game, std::vector<std::uint8_t> data,
                         std::chrono::milliseconds totalPlaytime, std::string description,
                         SavedGameCallback onWritten);
    void ReadSavedGame(const platform::SavedGame& game, ReadCallback onRead);
};
