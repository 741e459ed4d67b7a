/*
 * Builds the theme cards once at initialisation and then drives the whole list through its fades
 * and refreshes. The card pointers collected by `OnInitialize` are what every later refresh walks,
 * in the order they were built. Loading hides the canvas group, entering fades it in, and leaving
 * fades it out again; the enter and exit routines last as long as their fades.
 */
#include "screens/SelectThemeState.hpp"

#include "content/ThemeInfo.hpp"
#include "framework/DataManager.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "host/Wait.hpp"
#include "platform/AdTypes.hpp"
#include "screens/HomeState.hpp"
#include "screens/ThemeCard.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/NetworkManager.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // Passing both ends makes names of different lengths unequal instead of reading past the
    // shorter one. The casts matter because `tolower` is undefined for negative `char` values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void SelectThemeState::SetParts(host::Object* canvasGroup, host::Object* themeButtonPrefab,
                                host::Object* contentRoot) {
    assert(canvasGroup && canvasGroup->GetComponent<host::CanvasGroup>() &&
           "the theme list fades a canvas group");
    assert(themeButtonPrefab && themeButtonPrefab->GetComponent<ThemeCard>() &&
           "the card template holds a card");
    assert(contentRoot && "the theme list needs a place for its cards");
    _canvasGroup = canvasGroup;
    _themeButtonPrefab = themeButtonPrefab;
    _contentRoot = contentRoot;
}

host::Routine SelectThemeState::OnInitialize() {
    for (const content::ThemeInfo& info : content::DataManager::Instance()->GetThemaInfoList()) {
        // Unnamed entries get no card either, since a card finds its theme by name.
        if (info.themeName.empty() || EqualsIgnoringCase(info.themeName, CHALLENGE_THEME_NAME)) {
            continue;
        }
        host::Object* object = host::Object::Instantiate(*_themeButtonPrefab, _contentRoot);
        object->SetName("ThemeCard_" + info.themeName);
        object->SetLocalScale({1.0f, 1.0f});
        // The copy is inactive like its template, so it has to be switched on here.
        object->SetActive(true);
        auto* card = object->GetComponent<ThemeCard>();
        card->Initialize(info.themeName);
        _themeCards.push_back(card);
        co_await host::WaitForEndOfFrame();
    }
}

host::Routine SelectThemeState::OnLoad(Params args) {
    // Done before the base load, so the list is not seen at full strength ahead of the fade in
    // `OnEnter`.
    _canvasGroup->GetComponent<host::CanvasGroup>()->SetAlpha(0.0f);
    co_await State::OnLoad(std::move(args));
}

host::Routine SelectThemeState::OnEnter() {
    AnalyticsManager::Instance()->EventLog(EVENT_THEME_MODE_SHOW);
    host::Tween::AlphaCanvas(_canvasGroup, 1.0f, APPEAR_TIME).SetRealtime(true);
    // The tween runs by itself; this wait of the same length holds the refresh back until the list
    // has faded in, so a card's change is not played on a half-visible screen.
    co_await host::WaitForSeconds(APPEAR_TIME);
    RefreshThemeCards();
}

host::Routine SelectThemeState::OnExit() {
    host::Tween::AlphaCanvas(_canvasGroup, 0.0f, APPEAR_TIME).SetRealtime(true);
    co_await host::WaitForSeconds(APPEAR_TIME);
}

host::Routine SelectThemeState::OnResume() {
    NetworkManager* network = NetworkManager::Instance();
    network->RequestBanner(HomeState::BANNER_NAME, platform::AdSize::Banner(),
                           platform::AdPosition::BOTTOM_LEFT);
    network->ShowBanner(HomeState::BANNER_NAME);
    SoundManager::Instance()->PlayBgm(HomeState::BGM_LOBBY);
    RefreshThemeCards();
    co_await host::WaitForNextFrame();
}

// Each call only starts that card's own routine, so the loop returns without waiting for the
// animations.
void SelectThemeState::RefreshThemeCards() {
    for (ThemeCard* card : _themeCards) {
        card->Refresh();
    }
}
