#pragma once

#include "content/PlayMode.hpp"
#include "util/NrbfClassSchema.hpp"
#include "util/NrbfDictionaryCodec.hpp"
#include "util/NrbfObject.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace content {

class PlayerAccount;
class PuzzleImageData;
struct ThemeInfo;

// The player's progress: the sound setting, the hint items owned, the best challenge score and, for
// every catalogue picture, whether it was completed at the basic and at the master level. The
// preference store is the persistent copy; every change is written through to it in the same call,
// so this record is its in-memory mirror. The record also becomes the cloud saved game's bytes.
//
// Lifecycle: made once by the data manager, which fills it with `SetUserData` before anyone reads
// it; a record read back from the cloud is a separate object that never touches the store. Main
// loop only.
class UserData {
public:
    // The library written into the saved game's class record. Reading compares only its simple name
    // ("Duplora"), so a later version still reads an older saved game.
    static inline const std::string LIBRARY_NAME =
        "Duplora, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Every field at its zero value (the completion map null); usable only after `SetUserData`.
    UserData() = default;

    // Fills the record from the preference store for the catalogue's pictures. Refuses (false,
    // leaving the record as it was) when two pictures share an id, naming it in `duplicateId`,
    // since one map entry per key cannot hold both. Reads only: the store is never written here.
    bool SetUserData(std::span<const std::shared_ptr<const PuzzleImageData>> mainPuzzleData,
                     std::string& duplicateId);

    // The record the game plays with: the data manager's once its start-up step has filled it, null
    // before and once it is gone. The subsystems below the data manager (sound, cloud save) read it
    // here.
    static UserData* Current() { return _current; }
    static void SetCurrent(UserData* current) { _current = current; }
    // The account that `UserId` and a new best score go to; null (no id, nothing posted) until the
    // games-service facade registers itself.
    static void SetPlayerAccount(PlayerAccount* account) { _playerAccount = account; }
    static PlayerAccount* playerAccount() { return _playerAccount; }

    // The games service's player id when signed in, else "". Not stored.
    std::string UserId() const;
    bool IsOnSound() const { return _isOnSound; }
    std::int64_t Score() const { return _score; }
    bool IsSync() const { return _isSync; }
    void IsSync(bool isSync) { _isSync = isSync; }
    std::int32_t ItemCount() const { return _itemCount; }

    void SetOnSound(bool isOnSound);
    // Marks the picture completed at the level and writes 1 under its key.
    void SetCompleteThemePuzzle(PlayMode playMode, std::string_view id);
    // For catalogue ids at THEME_BASIC or THEME_MASTER; a key without an entry reads as false.
    bool IsCompleteThemePuzzle(PlayMode playMode, std::string_view id) const;
    // Counts the given pictures completed at each level into the summary and returns it.
    ThemeInfo&
    GetCompletedPuzzleCount(std::span<const std::shared_ptr<const PuzzleImageData>> puzzleImageDataList,
                            ThemeInfo& themaInfo) const;
    // Callers check `ItemCount() > 0` first; the count is not checked here.
    int UseItem();
    void AddItem(int amount);
    // Keeps the best score: a higher one is stored and posted to the leaderboard; an equal or lower
    // one changes nothing.
    void UpdateScore(int updateScore);

    // The picture's key at a level: id, '_', the mode's member name ("12_THEME_BASIC").
    static std::string PuzzleKey(PlayMode playMode, std::string_view id);

    // --- Saved-game form ---------------------------------------------------------------------
    // A class record "UserData" with the five fields in declaration order; UserId is not carried.
    static const NrbfClassSchema& NrbfSchema();
    NrbfObject ToNrbfObject() const;
    static UserData FromNrbfObject(const NrbfObject& object);

    // The completion map in the order its entries were added; null before `SetUserData`.
    const std::optional<NrbfStringBoolDictionary>& CompletePuzzleDic() const { return _completePuzzleDic; }

private:
    static inline UserData* _current = nullptr;
    static inline PlayerAccount* _playerAccount = nullptr;

    const bool* FindEntry(const std::string& key) const;
    void SetEntries(std::optional<NrbfStringBoolDictionary> entries);

    // Field order is the saved game's member order.
    bool _isOnSound = false;
    // Kept in the order entries were added, which is the order the runtime's dictionary enumerates
    // and serialises them in; `_completePuzzleIndex` finds an entry by key.
    std::optional<NrbfStringBoolDictionary> _completePuzzleDic;
    std::int32_t _score = 0;
    bool _isSync = false;
    std::int32_t _itemCount = 0;

    std::unordered_map<std::string, std::size_t> _completePuzzleIndex;
};

} // namespace content
