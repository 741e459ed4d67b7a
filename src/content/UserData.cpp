/*
 * Copies the stored settings and completions into memory, answers lookups from that copy and
 * passes changes on to the preference store. Completions are an ordered list of key and flag pairs
 * with a hash index from key to list position beside it. SetEntries rebuilds the two together and
 * SetCompleteThemePuzzle extends them together, so a position found in the index is valid in the
 * list. SetUserData has to succeed before a completion is recorded.
 */
#include "content/UserData.hpp"

#include "buildinfo/BuildManager.hpp"
#include "content/GameConstants.hpp"
#include "content/PlayerAccount.hpp"
#include "content/PuzzleImageData.hpp"
#include "content/ThemeInfo.hpp"
#include "host/PreferenceStore.hpp"

#include <cassert>
#include <unordered_set>

namespace content {

namespace {

// Only 1 counts as true: any other stored value, 2 included, reads as false.
bool IsTrue(int storedValue) {
    return storedValue == 1;
}

host::PreferenceStore& Store() {
    return host::PreferenceStore::Instance();
}

} // namespace

// The same text is the preference store's key and the completion map's key, so a change to its
// form would lose sight of completions already stored.
std::string UserData::PuzzleKey(PlayMode playMode, std::string_view id) {
    std::string key(id);
    key += '_';
    key += NameOf(playMode);
    return key;
}

bool UserData::SetUserData(std::span<const std::shared_ptr<const PuzzleImageData>> mainPuzzleData,
                           std::string& duplicateId) {
    NrbfStringBoolDictionary entries;
    entries.reserve(mainPuzzleData.size() * 2);
    std::unordered_set<std::string_view> ids;
    // Ids are checked in a pass of their own, before any member is assigned, which is what leaves
    // the record intact on a refusal.
    for (const auto& picture : mainPuzzleData) {
        if (!ids.insert(picture->Id()).second) {
            duplicateId = picture->Id();
            return false;
        }
    }

    const host::PreferenceStore& store = Store();
    const int itemDefault = BuildManager::Instance()->IsDevBuild() ? GameConstants::INIT_ITEM_COUNT_DEV
                                                                   : GameConstants::INIT_ITEM_COUNT;
    for (const auto& picture : mainPuzzleData) {
        for (PlayMode level : {PlayMode::THEME_BASIC, PlayMode::THEME_MASTER}) {
            std::string key = PuzzleKey(level, picture->Id());
            const bool completed = IsTrue(store.GetInt(key, 0));
            entries.emplace_back(std::move(key), completed);
        }
    }
    // The fallback is 1, so sound is on until a choice has been stored; a stored 0 turns it off.
    _isOnSound = IsTrue(store.GetInt(GameConstants::DATA_ISONSOUND, 1));
    _itemCount = store.GetInt(GameConstants::DATA_ITEM_COUNT, itemDefault);
    _score = store.GetInt(GameConstants::DATA_SCORE, 0);
    SetEntries(std::move(entries));
    return true;
}

std::string UserData::UserId() const {
    return _playerAccount != nullptr ? _playerAccount->GetUserId() : std::string();
}

void UserData::SetOnSound(bool isOnSound) {
    _isOnSound = isOnSound;
    Store().SetInt(GameConstants::DATA_ISONSOUND, isOnSound ? 1 : 0);
}

void UserData::SetCompleteThemePuzzle(PlayMode playMode, std::string_view id) {
    assert(_completePuzzleDic && "UserData: SetCompleteThemePuzzle before SetUserData");
    std::string key = PuzzleKey(playMode, id);
    // A known key keeps its position in the list and only has its flag set.
    if (const auto found = _completePuzzleIndex.find(key); found != _completePuzzleIndex.end()) {
        (*_completePuzzleDic)[found->second].second = true;
    } else {
        // The size is read before the append, while it still equals the position the new entry
        // will take: with 60 entries the key is indexed at 60 and emplace_back then fills that
        // slot.
        _completePuzzleIndex.emplace(key, _completePuzzleDic->size());
        _completePuzzleDic->emplace_back(key, true);
    }
    Store().SetInt(key, 1);
}

bool UserData::IsCompleteThemePuzzle(PlayMode playMode, std::string_view id) const {
    // A record read back from the cloud may predate a picture: no entry reads as not completed.
    const bool* completed = FindEntry(PuzzleKey(playMode, id));
    return completed != nullptr && *completed;
}

ThemeInfo&
UserData::GetCompletedPuzzleCount(std::span<const std::shared_ptr<const PuzzleImageData>> puzzleImageDataList,
                                  ThemeInfo& themaInfo) const {
    // Counted in locals and then assigned, so a summary that is used again does not add to its old
    // numbers; an empty list gives 0 and 0.
    std::int32_t basic = 0;
    std::int32_t master = 0;
    for (const auto& picture : puzzleImageDataList) {
        basic += IsCompleteThemePuzzle(PlayMode::THEME_BASIC, picture->Id()) ? 1 : 0;
        master += IsCompleteThemePuzzle(PlayMode::THEME_MASTER, picture->Id()) ? 1 : 0;
    }
    themaInfo.basicCompletedCount = basic;
    themaInfo.masterCompletedCount = master;
    return themaInfo;
}

int UserData::UseItem() {
    --_itemCount;
    Store().SetInt(GameConstants::DATA_ITEM_COUNT, _itemCount);
    return _itemCount;
}

void UserData::AddItem(int amount) {
    _itemCount += amount;
    Store().SetInt(GameConstants::DATA_ITEM_COUNT, _itemCount);
}

void UserData::UpdateScore(int updateScore) {
    // With a best of 120, another 120 ends here, while 121 goes on to be stored and posted.
    if (_score >= updateScore) {
        return;
    }
    _score = updateScore;
    Store().SetInt(GameConstants::DATA_SCORE, _score);
    if (_playerAccount != nullptr) {
        _playerAccount->SetScoreToLeaderBorad(Score());
    }
}

// Built once, on the first call. ToNrbfObject and FromNrbfObject use the same member names, so a
// renamed member has to change in all three.
const NrbfClassSchema& UserData::NrbfSchema() {
    static const NrbfClassSchema schema = NrbfClassSchema("UserData", LIBRARY_NAME)
                                              .Bool("_isOnSound")
                                              .StringBoolDictionary("_completePuzzleDic")
                                              .Int32("_score")
                                              .Bool("_isSync")
                                              .Int32("_itemCount");
    return schema;
}

NrbfObject UserData::ToNrbfObject() const {
    NrbfObject object(NrbfSchema());
    object.SetBool("_isOnSound", _isOnSound);
    object.SetStringBoolDictionary("_completePuzzleDic", _completePuzzleDic);
    object.SetInt32("_score", _score);
    object.SetBool("_isSync", _isSync);
    object.SetInt32("_itemCount", _itemCount);
    return object;
}

UserData UserData::FromNrbfObject(const NrbfObject& object) {
    UserData data;
    data._isOnSound = object.GetBool("_isOnSound");
    data.SetEntries(object.GetStringBoolDictionary("_completePuzzleDic"));
    data._score = object.GetInt32("_score");
    data._isSync = object.GetBool("_isSync");
    data._itemCount = object.GetInt32("_itemCount");
    return data;
}

// The pointer leads into the list itself, so read it at once and do not keep it across a change of
// the entries.
const bool* UserData::FindEntry(const std::string& key) const {
    const auto found = _completePuzzleIndex.find(key);
    return found == _completePuzzleIndex.end() ? nullptr : &(*_completePuzzleDic)[found->second].second;
}

void UserData::SetEntries(std::optional<NrbfStringBoolDictionary> entries) {
    _completePuzzleDic = std::move(entries);
    // Old positions belong to the replaced list. A null map leaves the index empty, so FindEntry
    // returns null without dereferencing the list.
    _completePuzzleIndex.clear();
    if (_completePuzzleDic) {
        _completePuzzleIndex.reserve(_completePuzzleDic->size());
        for (std::size_t i = 0; i < _completePuzzleDic->size(); ++i) {
            // If a key occurs twice, emplace keeps the first position, so lookups see the earlier
            // entry.
            _completePuzzleIndex.emplace((*_completePuzzleDic)[i].first, i);
        }
    }
}

} // namespace content
