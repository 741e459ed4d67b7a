/*
 * Saves the player's progress record to a cloud saved game and reads one back, as two chains of
 * asynchronous steps. Saving goes open, serialise, commit, then marks the live record as synced or
 * not; loading goes open, read, decode, then calls the stored callback. Both begin with a sign-in
 * check and share the opening step, which picks the chain by its completion. Completions are
 * wrapped so that they do nothing once the component is gone.
 */
#include "services/CloudSaveCtrl.hpp"

#include "content/UserData.hpp"
#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "services/GooglePlayServiceCtrl.hpp"
#include "services/NetworkManager.hpp"
#include "util/SavedGameBytes.hpp"

#include <cstdio>

namespace {

// `localtime_r` fills the caller's own structure, so the result is not shared with other users of
// the C library's static one.
std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The controller the saved-game requests go through, when signed in; absent otherwise (and before
// the facade's start-up has attached it).
GooglePlayServiceCtrl* SignedInController() {
    NetworkManager* network = NetworkManager::Instance();
    if (!network->IsLoggedIn()) {
        return nullptr;
    }
    return network->GooglePlayServiceCtrl();
}

} // namespace

// Looks in the cache, then in the scene, and only then adds the component to the network manager's
// object, so a component already placed in the scene is used rather than doubled.
CloudSaveCtrl* CloudSaveCtrl::Instance() {
    if (_instance == nullptr) {
        _instance = host::Object::FindObjectOfType<CloudSaveCtrl>();
    }
    if (_instance == nullptr) {
        _instance = NetworkManager::Instance()->gameObject()->AddComponent<CloudSaveCtrl>();
    }
    return _instance;
}

// Emptying the shared cell stops late completions even while the cell itself still exists, between
// this call and the destructor. The cached instance is cleared only when it is this one, so
// destroying a second component leaves the registered one in place.
void CloudSaveCtrl::OnDestroy() {
    *_self = nullptr;
    if (_instance == this) {
        _instance = nullptr;
    }
}

template <typename... Args>
std::function<void(Args...)> CloudSaveCtrl::Guarded(void (CloudSaveCtrl::*step)(Args...)) {
    // The weak pointer lets a pending request outlive the component without keeping its cell
    // alive. Both tests are needed: the lock fails once the cell is freed, and the inner pointer
    // is null once `OnDestroy` has run.
    return [self = std::weak_ptr<CloudSaveCtrl*>(_self), step](Args... args) {
        const std::shared_ptr<CloudSaveCtrl*> alive = self.lock();
        if (alive && *alive != nullptr) {
            ((*alive)->*step)(args...);
        }
    };
}

// 8:48:36 gives 28,800 + 2,880 + 36 = 31,716 seconds, returned as 31,716,000 milliseconds.
std::chrono::milliseconds CloudSaveCtrl::TimeOfDay(const std::tm& localTime) {
    return std::chrono::hours(localTime.tm_hour) + std::chrono::minutes(localTime.tm_min) +
           std::chrono::seconds(localTime.tm_sec);
}

std::string CloudSaveCtrl::SaveDescription(const std::tm& localTime) {
    // Maps the 24-hour clock to 12 hours: 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    const int hour12 = localTime.tm_hour % 12 == 0 ? 12 : localTime.tm_hour % 12;
    char text[64];
    // `tm_mon` counts from 0 and `tm_year` from 1900, so 11 and 126 print as 12 and 2026. Minutes
    // and seconds are padded to two digits, the other numbers are not.
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_year + 1900, hour12, localTime.tm_min, localTime.tm_sec,
                  localTime.tm_hour < 12 ? "AM" : "PM");
    return std::string("Saved game at ") + text;
}

void CloudSaveCtrl::SaveToCloud() {
    if (SignedInController() == nullptr) {
        return;
    }
    OpenSavedGame(cloudfileName, true);
}

void CloudSaveCtrl::LoadFromCloud(OnLoadData onLoadData) {
    if (SignedInController() == nullptr) {
        return;
    }
    // Stored before the request goes out, so that the callback is in place whenever the completion
    // arrives.
    _onLoadData = std::move(onLoadData);
    OpenSavedGame(cloudfileName, false);
}

// Uses the controller without a null test, so a caller must have passed the sign-in check first,
// as both callers here do.
void CloudSaveCtrl::OpenSavedGame(const std::string& filename, bool bSave) {
    GooglePlayServiceCtrl* controller = NetworkManager::Instance()->GooglePlayServiceCtrl();
    if (bSave) {
        controller->OpenSavedGameForCloud(filename, Guarded(&CloudSaveCtrl::OnSavedGameOpenedToSave));
    } else {
        controller->OpenSavedGameForCloud(filename, Guarded(&CloudSaveCtrl::OnSavedGameOpenedToRead));
    }
}

void CloudSaveCtrl::OnSavedGameOpenedToSave(platform::SavedGameStatus status,
                                            const platform::SavedGame& game) {
    if (status != platform::SavedGameStatus::SUCCESS) {
        host::Debug::Log("vantu 파일열기에 실패 ");
        return;
    }
    // The record is fetched and serialised only now that the saved game is open, so progress made
    // while the request was under way is included.
    content::UserData* userData = content::UserData::Current();
    if (userData == nullptr) {
        host::Debug::LogError("vantu there is no progress record to save");
        return;
    }
    auto bytes = ObjectUtil::ToByteArray(userData);
    if (!bytes) {
        host::Debug::LogError("vantu the progress record cannot be written: " + bytes.Error().message);
        return;
    }
    const std::tm now = _localTime ? _localTime() : LocalNow();
    SaveGame(game, std::move(*bytes.Value()), TimeOfDay(now));
}

// The description takes its own reading of the clock; the played time is the one the caller worked
// out.
void CloudSaveCtrl::SaveGame(const platform::SavedGame& game, std::vector<std::uint8_t> savedData,
                             std::chrono::milliseconds totalPlaytime) {
    const std::tm now = _localTime ? _localTime() : LocalNow();
    NetworkManager::Instance()->GooglePlayServiceCtrl()->CommitSavedGame(
        game, std::move(savedData), totalPlaytime, SaveDescription(now),
        Guarded(&CloudSaveCtrl::OnSavedGameWritten));
}

void CloudSaveCtrl::OnSavedGameWritten(platform::SavedGameStatus status, const platform::SavedGame& game) {
    (void)game;
    const bool written = status == platform::SavedGameStatus::SUCCESS;
    host::Debug::Log(written ? "vantu 데이터 저장이 완료" : "vantu 데이터 저장이 실패");
    // The live record is looked up again, since it may have gone since the save began; the flag
    // then goes to whichever record is current now.
    if (content::UserData* userData = content::UserData::Current()) {
        userData->IsSync(written);
    }
}

void CloudSaveCtrl::OnSavedGameOpenedToRead(platform::SavedGameStatus status,
                                            const platform::SavedGame& game) {
    if (status != platform::SavedGameStatus::SUCCESS) {
        host::Debug::Log("vantu 파일열기에 실패");
        // The load's caller is told of a failed open with an empty result, whereas a failed open
        // for saving is only logged.
        if (_onLoadData) {
            _onLoadData(std::nullopt);
        }
        return;
    }
    LoadGameData(game);
}

void CloudSaveCtrl::LoadGameData(const platform::SavedGame& game) {
    NetworkManager::Instance()->GooglePlayServiceCtrl()->ReadSavedGame(
        game, Guarded(&CloudSaveCtrl::OnSavedGameDataRead));
}

void CloudSaveCtrl::OnSavedGameDataRead(platform::SavedGameStatus status,
                                        const std::vector<std::uint8_t>& data) {
    // Stays empty unless both the read and the decoding succeed, so one test below covers each
    // kind of failure.
    std::optional<content::UserData> record;
    if (status == platform::SavedGameStatus::SUCCESS) {
        // Empty content (a saved game never written) or bytes that are not a record read as failed.
        auto decoded = ObjectUtil::FromByteArray<content::UserData>(data);
        // A successful decode may still hold no record, hence the second test before it is
        // dereferenced.
        if (decoded && decoded.Value()) {
            record = std::move(*decoded.Value());
        }
    }
    if (!record) {
        host::Debug::Log("vantu 읽기에 실패");
    } else {
        // Must stay ahead of the callback, which takes the record by move.
        host::Debug::Log(std::string("vantu IsOnSound : ") + (record->IsOnSound() ? "True" : "False") +
                         " / Score : " + std::to_string(record->Score()));
    }
    if (_onLoadData) {
        _onLoadData(std::move(record));
    }
}
