/*
 * Adds the theme's name to the completed popup and forwards the share button to the analytics and
 * network managers.
 */
#include "screens/ThemeStageCompletedState.hpp"

#include "host/Text.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/NetworkManager.hpp"

#include <cassert>

host::Routine ThemeStageCompletedState::OnLoad(Params args) {
    co_await ThemeCompletedState::OnLoad(std::move(args));
    assert(_themeNameText != nullptr && "the stage popup needs its theme name text");
    if (_themeNameText != nullptr) {
        _themeNameText->SetText(GetParam<std::string>(PARAM_THEME_NAME, ""));
    }
}

void ThemeStageCompletedState::OnShare() {
    // Logged before the share is requested, so the event records the press and not a finished
    // share.
    AnalyticsManager::Instance()->EventLog("click_theme_clear_share");
    NetworkManager::Instance()->AppShare();
}
