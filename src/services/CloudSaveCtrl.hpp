#pragma once

#include "content/UserData.hpp"
#include "host/Component.hpp"
#include "platform/GamesService.hpp"

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Takes one value of a given type; the cloud load hands its record (or none) through one.
template <typename T> using ActionObject = std::function<void(T)>;

// The cloud saved game: writes the player's progress record to the games service's saved game
// "userdata" and reads one back, over the saved-game requests of the games-service controller. A
// record read back is handed to the caller only; it never replaces the live progress.
//
// Lifecycle contract: lives beside the games-service controller on the service facade's object, made
// on first use of `Instance()`; usable once the facade's `Init` has attached that controller. Every
// call and every completion runs on the main loop; a completion that arrives after this component
// is gone is dropped.
class CloudSaveCtrl : public host::Component {
public:
    using OnLoadData = ActionObject<std::optional<content::UserData>>;
    // The local date and time of now, broken down; replaceable so that tests fix the moment.
    using LocalTimeSource = std::function<std::tm()>;

    static inline const std::string cloudfileName = "userdata";

    CloudSaveCtrl() = default;
    // A copy would answer for the original's requests.
    CloudSaveCtrl(const CloudSaveCtrl&) = delete;

    static CloudSaveCtrl* Instance();

    // Writes the live progress record, when signed in. A successful write sets its `IsSync`, a
    // failed one clears it; a failed open leaves it alone.
    void SaveToCloud();
    // Reads the saved game, when signed in, and hands `onLoadData` the record, or none when the
    // saved game cannot be opened or read or its bytes are not a record. Signed out, nothing
    // happens and `onLoadData` is neither called nor kept. One slot: a later call's callback
    // takes every completion still to come.
    void LoadFromCloud(OnLoadData onLoadData);

    void SetLocalTimeSource(LocalTimeSource source) { _localTime = std::move(source); }

    // The played time written with a save: the time of day (since local midnight), so that the
    // longest-played-time rule keeps the copy saved later in its day.
    static std::chrono::milliseconds TimeOfDay(const std::tm& localTime);
    // "Saved game at " and the general date-time text, "12/23/2026 8:48:36 AM".
    static std::string SaveDescription(const std::tm& localTime);

protected:
    void OnDestroy() override;

private:
    void OpenSavedGame(const std::string& filename, bool bSave);
    void OnSavedGameOpenedToSave(platform::SavedGameStatus status, const platform::SavedGame& game);
    void SaveGame(const platform::SavedGame& game, std::vector<std::uint8_t> savedData,
                  std::chrono::milliseconds totalPlaytime);
    void OnSavedGameWritten(platform::SavedGameStatus status, const platform::SavedGame& game);
    void OnSavedGameOpenedToRead(platform::SavedGameStatus status, const platform::SavedGame& game);
    void LoadGameData(const platform::SavedGame& game);
    void OnSavedGameDataRead(platform::SavedGameStatus status, const std::vector<std::uint8_t>& data);

    // Runs `step` on this component if it still exists when the service answers.
    template <typename... Args> std::function<void(Args...)> Guarded(void (CloudSaveCtrl::*step)(Args...));

    static inline CloudSaveCtrl* _instance = nullptr;
    OnLoadData _onLoadData;
    LocalTimeSource _localTime;
    // Completions hold it weakly: once this component is gone they find it empty.
    std::shared_ptr<CloudSaveCtrl*> _self = std::make_shared<CloudSaveCtrl*>(this);
};
