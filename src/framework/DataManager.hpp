#pragma once

#include "content/PlayMode.hpp"
#include "content/PuzzleDataBase.hpp"
#include "content/ThemeInfo.hpp"
#include "content/UserData.hpp"
#include "host/Component.hpp"
#include "host/Routine.hpp"
#include "util/ServiceSingleton.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

// The single owner of the puzzle catalogue and of the player's progress record. At start-up it
// indexes the pictures by id and by theme and fills the progress record from the preference store;
// afterwards the screens ask it for pictures, theme summaries and per-mode tuning, and the sound
// setting and completions are written through it.
//
// Lifecycle contract: made on first use of `Instance()` (an existing one in the scene, else a new
// object "DataManager"), surviving scene changes, for the whole process. `Init` runs once, as the
// second service initialiser of the start-up; no lookup may be made before it has ended. A content
// error (no usable catalogue, two pictures with one id) stops the start-up there: `Init` logs one
// error line naming the file and never ends, so no screen opens on broken content and the stored
// progress is left exactly as it was. Main loop only.
class DataManager : public ServiceSingleton<DataManager, "DataManager"> {
public:
    using PuzzleImageDataList = std::vector<std::shared_ptr<const PuzzleImageData>>;

    static constexpr std::string_view PUZZLE_DATA_PATH = PuzzleDataBase::PATH;

    // The catalogue, as an authored scene sets it on its manager. Without one, `Init` loads it from
    // `PUZZLE_DATA_PATH`.
    void SetPuzzleDataBase(std::shared_ptr<const PuzzleDataBase> puzzleDataBase) {
        _puzzleDataBase = std::move(puzzleDataBase);
    }

    // Starts analytics, builds the indexes and the progress record, waits one frame.
    host::Routine Init();
    // Why `Init` stopped the start-up; empty while the content is sound.
    const std::string& ContentError() const { return _contentError; }

    // The progress record; absent before `Init` and after a content error.
    content::UserData* UserData() const { return _userData.get(); }
    // The catalogue's pictures in authored order.
    const PuzzleImageDataList& GetPuzzleImageDatas() const;
    // CHALLANGE gives the challenge record, THEME_MASTER the master one, anything else the basic one.
    const PuzzleModeData& GetPuzzleModeData(PlayMode playMode) const;
    // One new summary per theme with its counts as of now, ascending by sort number; themes with
    // equal numbers keep the order in which the catalogue first names them.
    std::vector<ThemeInfo> GetThemaInfoList() const;
    // The picture at `index` of the theme's list; the theme must be in the catalogue and the index
    // below its picture count.
    const std::shared_ptr<const PuzzleImageData>& GetThemaPuzzleData(std::string_view themeName,
                                                                     int index) const;
    // The picture with that catalogue id.
    const std::shared_ptr<const PuzzleImageData>& GetPuzzleInfo(std::string_view id) const;

    void SetOnSound(bool isOnSound);
    void SetCompleteThemePuzzle(PlayMode playMode, std::string_view id);

protected:
    void OnDestroy() override;

private:
    // The theme's pictures, in catalogue order.
    using ThemeEntry = std::pair<std::string, PuzzleImageDataList>;

    // Logs the content error, keeps it, and leaves the start-up waiting for good.
    host::Routine StopStartUp(std::string error);
    void ExpectInitialised() const;

    std::shared_ptr<const PuzzleDataBase> _puzzleDataBase;
    std::unique_ptr<content::UserData> _userData;
    // Theme name to its pictures, kept in the order the catalogue first names each theme, with an
    // index by name; grouped by the name, not by the descriptor.
    std::vector<ThemeEntry> _puzzleThemaLDic;
    std::map<std::string, std::size_t, std::less<>> _themeIndex;
    std::map<std::string, std::shared_ptr<const PuzzleImageData>, std::less<>> _puzzleDataDic;
    std::string _contentError;
};

} // namespace content
