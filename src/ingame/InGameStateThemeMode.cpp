// The in-game state's theme mode: the start routine, the completion of a round with its popups, the
// game over with the pictures still to do, and the round number the round popup shows.

#include "ingame/BoardCurtains.hpp"
#include "ingame/InGameState.hpp"

#include "content/GameConstants.hpp"
#include "content/UserData.hpp"
#include "framework/RoundPopupNames.hpp"
#include "framework/StateManager.hpp"
#include "ingame/InGameTimer.hpp"
#include "services/AnalyticsEventParam.hpp"
#include "services/AnalyticsManager.hpp"
#include "sound/SoundManager.hpp"

#include <memory>

namespace {

using content::GameConstants;

} // namespace

// Plays a theme's pictures once each, with a popup between rounds. A completed round is logged and
// marked as done, then cleared; if pictures remain, the round popup is shown and play waits for
// its callback before the bonus splash and the next round, and after the last picture the stage
// popup ends the run instead. A failed round goes to GameOverThemeMode, which logs it and passes
// on the pictures still to do. GetThemeInfo and GetRealRound supply the progress figures for the
// round popup.
host::Routine InGameState::ProcessStartThemeMode() {
    AnalyticsManager::Instance()->EventLog("PlayThemeStart",
                                           AnalyticsEventParam()
                                               .AddParam("Theme_name", _themeName)
                                               .AddParam("Theme_level", _themeLevel)
                                               .AddParam("Item_count", userData().ItemCount()));
    SoundManager::Instance()->PlayBgm(GameConstants::BGM_THEME_MODE);
    co_await host::WaitForNextFrame();
}

host::Routine InGameState::ProcessCompleteThemeModeRound() {
    // Copied before ProcessClearRound raises _currentRound; afterwards the same call would give
    // the next picture, or wrap round to the first.
    const std::string id = PlayListEntry(_currentRound).Id();
    AnalyticsManager::Instance()->EventLog("PlayThemeRoundEnd", AnalyticsEventParam()
                                                                    .AddParam("Theme_name", _themeName)
                                                                    .AddParam("Theme_level", _themeLevel)
                                                                    .AddParam("Puzzle_ID", id)
                                                                    .AddParam("PlayTime", _roundPlayTime)
                                                                    .AddParam("Item_use", _roundItemUsedCount)
                                                                    .AddParam("Failure", "false"));
    // Recorded before the first wait, so the completion counts even if the state is unloaded
    // during the splash or a popup.
    userData().SetCompleteThemePuzzle(_modeData.PlayMode(), id);
    std::vector<std::string> clear{"Clear"};
    co_await ProcessClearRound(std::move(clear));
    // Lowers the raise left by ProcessClearRound, so the popup can take taps.
    BlockScreen(false);

    StateManager* manager = StateManager::instance();
    // _currentRound has already been raised: with 3 pictures, clearing the third makes it 3, and 3
    // >= 3 ends the theme.
    if (static_cast<std::size_t>(_currentRound) >= _puzzleDatas.size()) {
        AnalyticsManager::Instance()->EventLog(
            "Game_theme_AllClear",
            AnalyticsEventParam().AddParam("Theme_name", _themeName).AddParam("Theme_level", _themeLevel));
        auto stageArgs = std::make_shared<ParamMap>();
        (*stageArgs)[RoundPopupNames::ThemeStageCompleted::PARAM_THEME_NAME] = _themeName;
        manager->PushState(RoundPopupNames::ThemeStageCompleted::STATE_NAME, std::move(stageArgs));
        // The curtains stay closed and the timer paused, since no further round follows.
        co_return;
    }
    // Read after the completion was recorded above, not before it.
    const content::ThemeInfo info = GetThemeInfo(_themeName);
    // Shared with the popup's callback, so the flag stays valid for both while this routine waits
    // on it.
    auto next = std::make_shared<bool>(false);
    auto roundArgs = std::make_shared<ParamMap>();
    (*roundArgs)[RoundPopupNames::ThemeRoundCompleted::PARAM_ROUND] = GetRealRound(info);
    (*roundArgs)[RoundPopupNames::ThemeRoundCompleted::PARAM_MAX_ROUND] = info.totalCount;
    (*roundArgs)[RoundPopupNames::ThemeRoundCompleted::PARAM_CALLBACK_NEXT] =
        RoundPopupNames::ThemeRoundCompleted::CallbackNext([next] { *next = true; });
    // Without a round popup to show, play goes straight on to the next picture.
    if (!manager->PushState(RoundPopupNames::ThemeRoundCompleted::STATE_NAME, std::move(roundArgs))) {
        *next = true;
    }
    while (!*next) {
        co_await host::WaitForEndOfFrame();
    }

    // Raised again because ProcessNextRound ends by lowering the blocker once.
    BlockScreen(true);
    std::vector<std::string> bonus{"Bonus Time"};
    co_await ShowSplash(std::move(bonus));
    // Passing true adds the "Ready", "Go" splash, since the popup has interrupted play.
    co_await ProcessNextRound(true);
}

// The failed round never went through ProcessClearRound, so _currentRound still names its picture.
void InGameState::GameOverThemeMode() {
    AnalyticsManager::Instance()->EventLog("PlayThemeRoundEnd",
                                           AnalyticsEventParam()
                                               .AddParam("Puzzle_ID", PlayListEntry(_currentRound).Id())
                                               .AddParam("PlayTime", _roundPlayTime)
                                               .AddParam("Item_use", _roundItemUsedCount)
                                               .AddParam("Failure", "true"));
    // Has to come before the push, because args() carries this parameter to the game-over screen.
    SetRemainingPuzzleDatasParam();
    StateManager::instance()->PushState(RoundPopupNames::ThemeGameOver::STATE_NAME, args());
}

// Returns a copy of the first entry with this name, or a default ThemeInfo when there is none.
content::ThemeInfo InGameState::GetThemeInfo(const std::string& themeName) {
    for (content::ThemeInfo& info : content::DataManager::Instance()->GetThemaInfoList()) {
        if (info.themeName == themeName) {
            return info;
        }
    }
    return {};
}

// Takes the number from the first level that is not finished. With 10 pictures, 4 done in basic
// gives 4; basic at 10 and master at 3 gives 3; with both at 10 it falls back to the round of the
// current run.
std::int32_t InGameState::GetRealRound(const content::ThemeInfo& info) const {
    if (info.basicCompletedCount < info.totalCount) {
        return info.basicCompletedCount;
    }
    if (info.masterCompletedCount < info.totalCount) {
        return info.masterCompletedCount;
    }
    return _currentRound;
}
