/*
 * Turns the catalogue into lookup tables at start-up and answers the screens from them. Init fills
 * the progress record first and the tables second, so a refused catalogue stops it before any
 * picture is indexed, and the id table can count on unique ids. A theme's pictures are found in
 * two steps: _themeIndex gives a position for the name, and _puzzleThemaLDic holds the list at
 * that position. Changes to sound and completions are handed to the record, which stores them.
 */
#include "framework/DataManager.hpp"

#include "content/ComfortSettings.hpp"
#include "host/Debug.hpp"
#include "host/HostLog.hpp"
#include "host/ResourceStore.hpp"
#include "host/Wait.hpp"
#include "services/AnalyticsManager.hpp"

#include <algorithm>
#include <cassert>

namespace content {

void DataManager::OnDestroy() {
    ServiceSingleton::OnDestroy();
    // Current is cleared only while it still points at this manager's record, so a record that
    // someone else has set stays in place.
    if (_userData && content::UserData::Current() == _userData.get()) {
        content::UserData::SetCurrent(nullptr);
    }
}

host::Routine DataManager::Init() {
    AnalyticsManager::Instance()->Init();
    _puzzleThemaLDic.clear();
    _themeIndex.clear();
    _puzzleDataDic.clear();
    // This must come before the reset below, or Current would point at a deleted record while the
    // new one is prepared.
    if (_userData && content::UserData::Current() == _userData.get()) {
        content::UserData::SetCurrent(nullptr);
    }
    _userData.reset();

    if (!_puzzleDataBase) {
        // The loader has already said what is wrong with which file.
        if (auto loaded = PuzzleDataBase::Load(host::ResourceStore::Instance(), PUZZLE_DATA_PATH)) {
            _puzzleDataBase = std::move(loaded).Value();
        }
    }
    if (!_puzzleDataBase) {
        // StopStartUp never completes, so Init stays suspended here and whoever awaits it does not
        // move on.
        co_await StopStartUp("there is no usable puzzle catalogue at \"" + std::string(PUZZLE_DATA_PATH) +
                             "\"");
        co_return;
    }

    const PuzzleImageDataList& pictures = _puzzleDataBase->MainPuzzleData();
    // Filled aside and kept only when whole, so that a refused catalogue leaves no half-made record.
    auto userData = std::make_unique<content::UserData>();
    std::string duplicateId;
    if (!userData->SetUserData(pictures, duplicateId)) {
        co_await StopStartUp("the puzzle catalogue \"" + std::string(PUZZLE_DATA_PATH) +
                             "\" has two pictures with the id \"" + duplicateId + "\"");
        co_return;
    }
    _userData = std::move(userData);
    content::UserData::SetCurrent(_userData.get());
    ComfortSettings::ReportDamage();

    for (const auto& picture : pictures) {
        const std::string& themeName = picture->PuzzleThemeData()->ThemeName();
        // The list's size is the position a new theme is about to take, and try_emplace leaves a
        // known theme's position alone. Pictures of themes A, B, A get positions 0, 1, 0, so A's
        // list holds the first and the third picture.
        auto [theme, added] = _themeIndex.try_emplace(themeName, _puzzleThemaLDic.size());
        if (added) {
            _puzzleThemaLDic.emplace_back(themeName, PuzzleImageDataList{});
        }
        host::Debug::Log(picture->Id());
        _puzzleDataDic.insert_or_assign(picture->Id(), picture);
        _puzzleThemaLDic[theme->second].second.push_back(picture);
    }
    co_await host::WaitForNextFrame();
}

host::Routine DataManager::StopStartUp(std::string error) {
    _contentError = std::move(error);
    // Written past the level filter: a release build must still say why it does not start.
    host::HostLog::Write(host::LogLevel::ERROR, "DataManager: start-up stopped: " + _contentError);
    co_await host::WaitUntil([] { return false; });
}

void DataManager::ExpectInitialised() const {
    // Both are needed: after a duplicate id the catalogue is present but the record is not. With
    // NDEBUG defined the assert is compiled out, so callers have to keep the order themselves.
    assert(_puzzleDataBase && _userData && "DataManager: a lookup before Init has ended");
}

const DataManager::PuzzleImageDataList& DataManager::GetPuzzleImageDatas() const {
    ExpectInitialised();
    return _puzzleDataBase->MainPuzzleData();
}

const PuzzleModeData& DataManager::GetPuzzleModeData(PlayMode playMode) const {
    ExpectInitialised();
    const PuzzleDataBase& catalogue = *_puzzleDataBase;
    switch (playMode) {
    case PlayMode::CHALLANGE:
        return catalogue.ChallangeModeData();
    case PlayMode::THEME_MASTER:
        return catalogue.ThemeMasterModeData();
    default:
        return catalogue.ThemeBasicModeData();
    }
}

std::vector<ThemeInfo> DataManager::GetThemaInfoList() const {
    ExpectInitialised();
    std::vector<ThemeInfo> list;
    list.reserve(_puzzleThemaLDic.size());
    // No list here is empty, as front() requires: Init adds a picture right after it creates a
    // theme.
    for (const auto& [themeName, pictures] : _puzzleThemaLDic) {
        // The first picture's descriptor speaks for the theme, whichever asset the others name.
        const PuzzleThemeData& descriptor = *pictures.front()->PuzzleThemeData();
        ThemeInfo& info = list.emplace_back();
        info.themeName = themeName;
        info.themeMainImage = descriptor.ThemeMainImage();
        info.sortNumber = descriptor.SortNumber();
        info.totalCount = static_cast<std::int32_t>(pictures.size());
        _userData->GetCompletedPuzzleCount(pictures, info);
    }
    // Sort numbers 2, 1, 2 come out as the second theme, the first, then the third; a plain sort
    // could swap the two equal ones.
    std::stable_sort(list.begin(), list.end(),
                     [](const ThemeInfo& a, const ThemeInfo& b) { return a.sortNumber < b.sortNumber; });
    return list;
}

const std::shared_ptr<const PuzzleImageData>& DataManager::GetThemaPuzzleData(std::string_view themeName,
                                                                              int index) const {
    ExpectInitialised();
    // The result is a reference, so the null pointer returned on a failed lookup has to outlive
    // the call.
    static const std::shared_ptr<const PuzzleImageData> NONE;
    const auto theme = _themeIndex.find(themeName);
    if (theme == _themeIndex.end()) {
        assert(false && "DataManager: GetThemaPuzzleData takes a theme of the catalogue");
        return NONE;
    }
    const PuzzleImageDataList& pictures = _puzzleThemaLDic[theme->second].second;
    // The sign is tested before the cast to an unsigned type. A theme with 12 pictures accepts 0
    // to 11.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
        assert(false && "DataManager: GetThemaPuzzleData takes an index below the theme's picture count");
        return NONE;
    }
    return pictures[static_cast<std::size_t>(index)];
}

const std::shared_ptr<const PuzzleImageData>& DataManager::GetPuzzleInfo(std::string_view id) const {
    ExpectInitialised();
    static const std::shared_ptr<const PuzzleImageData> NONE;
    const auto found = _puzzleDataDic.find(id);
    if (found == _puzzleDataDic.end()) {
        assert(false && "DataManager: GetPuzzleInfo takes a catalogue id");
        return NONE;
    }
    return found->second;
}

void DataManager::SetOnSound(bool isOnSound) {
    ExpectInitialised();
    _userData->SetOnSound(isOnSound);
}

void DataManager::SetCompleteThemePuzzle(PlayMode playMode, std::string_view id) {
    ExpectInitialised();
    // The record is updated in this call, so the next GetThemaInfoList already counts the
    // completion.
    _userData->SetCompleteThemePuzzle(playMode, id);
}

} // namespace content
