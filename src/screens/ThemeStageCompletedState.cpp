/*
 * Fills the popup shown at the end of a theme level and offers the master level when it has just
 * come within reach. The load reads the theme name from the popup's parameters, and the theme's
 * completion counts decide whether the master button is visible. Playing master goes through the
 * inherited leave step, while sharing only logs and opens the share.
 */
#include "screens/ThemeStageCompletedState.hpp"

#include "content/ThemeInfo.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "ingame/InGameState.hpp"
#include "screens/ThemeLevelPlay.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/NetworkManager.hpp"

#include <cassert>

host::Routine ThemeStageCompletedState::OnLoad(Params args) {
    // `args` is moved away here, so the code below reads the parameters through `GetParam`.
    co_await ThemeCompletedState::OnLoad(std::move(args));
    assert(_themeNameText != nullptr && "the stage popup needs its theme name text");
    if (_themeNameText != nullptr) {
        _themeNameText->SetText(GetParam<std::string>(PARAM_THEME_NAME, ""));
    }
    if (_playMasterButton != nullptr) {
        const content::ThemeInfo info =
            InGameState::GetThemeInfo(GetParam<std::string>(PARAM_THEME_NAME, ""));
        // With 10 pictures, 10 basic and 4 master completions show the button; 9 basic or 10
        // master completions hide it.
        _playMasterButton->SetActive(info.totalCount > 0 && info.basicCompletedCount >= info.totalCount &&
                                     info.masterCompletedCount < info.totalCount);
    }
}

void ThemeStageCompletedState::OnPlayMaster() {
    // The name is captured by value because the callback may run only after the interstitial.
    // Passing false leaves out pictures already completed at master.
    Leave([themeName = GetParam<std::string>(PARAM_THEME_NAME, "")] {
        ThemeLevelPlay::Start(themeName, content::PlayMode::THEME_MASTER, false);
    });
}

void ThemeStageCompletedState::OnShare() {
    AnalyticsManager::Instance()->EventLog("click_theme_clear_share");
    NetworkManager::Instance()->AppShare();
}
