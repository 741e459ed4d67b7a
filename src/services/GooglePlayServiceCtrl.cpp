/*
 * Passes sign-in, leaderboard and saved-game calls to the platform's games service and logs how
 * some of them went. `Init` configures the service and then activates it, before anything else is
 * asked of it. Whether a score is posted or a player id returned depends on the sign-in state,
 * read from the service at each call. A saved game is first opened, and the handle delivered by
 * that step is what reading and committing take.
 */
#include "services/GooglePlayServiceCtrl.hpp"

#include "buildinfo/BuildManager.hpp"
#include "host/Debug.hpp"
#include "platform/PlatformServices.hpp"
#include "services/GooglePlayServiceInfo.hpp"

namespace {

// Fetched at each use, so no reference to the service is held between calls or inside a
// completion.
platform::GamesService& Games() {
    return platform::PlatformServices::Games();
}

} // namespace

void GooglePlayServiceCtrl::Init() {
    host::Debug::Log("vantu GooglePlayServiceCtrl Init start");
    platform::GamesServiceConfig config;
    // The saved-game methods at the end of this class depend on this setting, which must be in the
    // configuration before `Activate`.
    config.savedGamesEnabled = true;
    config.scopes = {"profile", GooglePlayServiceInfo::GAMES_SCOPE};
    Games().Configure(config);
    if (BuildManager::Instance()->GetBuildPhase() == BUILD_PHASE::DEV) {
        Games().SetDebugLogEnabled(true);
    }
    Games().Activate();
    host::Debug::Log("vantu GooglePlayServiceCtrl Init end");
}

void GooglePlayServiceCtrl::LogIn(ActionBool onLogIn) {
    host::Debug::Log(std::string("vantu LogIn IsAuthenticated : ") +
                     (Games().IsAuthenticated() ? "True" : "False"));
    // The completion captures the caller's callback but not `this`, so it does not depend on the
    // controller still being there when the player finishes signing in.
    Games().Authenticate(false, [onLogIn = std::move(onLogIn)](bool success, const std::string& message) {
        if (success) {
            host::Debug::Log("vantu Login Sucess : " + Games().PlayerId() + "| msg : " + message);
        } else {
            host::Debug::Log("vantu Login failed| msg : " + message);
        }
        // Calling an empty `std::function` would throw, and `onLogIn` is optional.
        if (onLogIn) {
            onLogIn(success);
        }
    });
}

void GooglePlayServiceCtrl::LogOut() {
    Games().SignOut();
}

bool GooglePlayServiceCtrl::IsLoggedIn() const {
    return Games().IsAuthenticated();
}

std::string GooglePlayServiceCtrl::GetUserId() const {
    // The service is asked for the id only while signed in, so a signed-out caller gets the empty
    // string whatever the service would report.
    return IsLoggedIn() ? Games().PlayerId() : std::string();
}

// Does not check the sign-in state; `NetworkManager::ShowLeaderBoard` signs the player in before
// coming here.
void GooglePlayServiceCtrl::ShowLeaderBoard() {
    Games().ShowLeaderboardUI(GooglePlayServiceInfo::leaderboard_duplora);
}

void GooglePlayServiceCtrl::AddScoreToLeaderBorad(std::int64_t score) {
    // Logged ahead of the sign-in check, so a dropped score leaves this line with no success or
    // failure line after it.
    host::Debug::Log("vantu AddScoreToLeaderBorad : " + std::to_string(score));
    if (!IsLoggedIn()) {
        return;
    }
    Games().ReportScore(score, GooglePlayServiceInfo::leaderboard_duplora, [](bool success) {
        host::Debug::Log(success ? "Update Score Success" : "Update Score Fail");
    });
}

void GooglePlayServiceCtrl::GetLeaderboardScore() {
    // Asks for a single row centred on the player, but the result is read from `playerEntry`, not
    // from the rows.
    Games().LoadScores(
        GooglePlayServiceInfo::leaderboard_duplora, platform::LeaderboardStart::PLAYER_CENTERED, 1,
        platform::LeaderboardCollection::PUBLIC, platform::LeaderboardTimeSpan::ALL_TIME,
        [](const platform::LeaderboardScores& scores) {
            // A player with no score on the board has no entry to tell of.
            if (!scores.playerEntry) {
                return;
            }
            const platform::LeaderboardEntry& entry = *scores.playerEntry;
            host::Debug::Log("vantu " + entry.userId + " / rank: " + std::to_string(entry.rank) +
                             " / value :" + std::to_string(entry.value) +
                             " / formattedValue : " + entry.formattedValue);
        });
}

void GooglePlayServiceCtrl::OpenSavedGameForCloud(const std::string& filename, SavedGameCallback onOpened) {
    Games().OpenSavedGame(filename, platform::DataSource::READ_CACHE_OR_NETWORK,
                          platform::ConflictStrategy::USE_LONGEST_PLAYTIME, std::move(onOpened));
}

// `totalPlaytime` has to be the accumulated played time, because `OpenSavedGameForCloud` settles
// conflicts by it: between copies of 90 and 40 minutes the 90-minute one is kept, even if the
// other is newer.
void GooglePlayServiceCtrl::CommitSavedGame(const platform::SavedGame& game, std::vector<std::uint8_t> data,
                                            std::chrono::milliseconds totalPlaytime, std::string description,
                                            SavedGameCallback onWritten) {
    Games().CommitUpdate(game, platform::SavedGameUpdate{totalPlaytime, std::move(description)},
                         std::move(data), std::move(onWritten));
}

// Read before committing, as the commit spends the handle.
void GooglePlayServiceCtrl::ReadSavedGame(const platform::SavedGame& game, ReadCallback onRead) {
    Games().ReadBinaryData(game, std::move(onRead));
}
