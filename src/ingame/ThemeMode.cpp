/*
 * Maps the steps of a theme game onto the `InGameState` passed to each call, which holds the
 * theme's name, level and totals; the class adds no fields of its own. Loading, starting,
 * completing a round, time over and pausing are handed on to the state, while the round's title
 * and the two analytics events are put together here from its fields.
 */
#include "ingame/ThemeMode.hpp"

#include "content/GameConstants.hpp"
#include "content/PuzzleImageData.hpp"
#include "host/Text.hpp"
#include "ingame/InGameState.hpp"
#include "services/AnalyticsEventParam.hpp"
#include "services/AnalyticsManager.hpp"

void ThemeMode::Load(InGameState& state) const {
    state.LoadThemeMode();
}

host::Routine ThemeMode::Start(InGameState& state) const {
    return state.ProcessStartThemeMode();
}

// The theme's name and level must already be in the state, as the title and the event are both
// built from them. The round number is not used: the event tells rounds apart by the picture's id.
void ThemeMode::StartRound(InGameState& state, const content::PuzzleImageData& picture, int round) const {
    (void)round;
    state._roundTitleText->SetText(state._themeName + " · " + state._themeLevel);
    AnalyticsManager::Instance()->EventLog("PlayThemeRoundStart",
                                           AnalyticsEventParam()
                                               .AddParam("Theme_name", state._themeName)
                                               .AddParam("Theme_Level", state._themeLevel)
                                               .AddParam("Puzzle_ID", picture.Id()));
}

host::Routine ThemeMode::CompleteRound(InGameState& state) const {
    return state.ProcessCompleteThemeModeRound();
}

// `co_return` makes this a coroutine with nothing to wait for, since the state's call is a plain
// one and yields no routine to pass on.
host::Routine ThemeMode::TimeOver(InGameState& state) const {
    state.GameOverThemeMode();
    co_return;
}

void ThemeMode::Pause(InGameState& state) const {
    state.SetRemainingPuzzleDatasParam();
}

void ThemeMode::SendGameEnd(const InGameState& state) const {
    AnalyticsManager::Instance()->EventLog("PlayThemeEnd",
                                           AnalyticsEventParam()
                                               .AddParam("Theme_name", state._themeName)
                                               .AddParam("Theme_level", state._themeLevel)
                                               .AddParam("PlayTime", state._totalPlayTime)
                                               .AddParam("Item_use", state._totalItemUsedCount));
}

const std::string& ThemeMode::Bgm() const {
    return content::GameConstants::BGM_THEME_MODE;
}
