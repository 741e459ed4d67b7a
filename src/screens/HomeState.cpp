/*
 * Runs the lobby: loading waits for a first sign-in, then fills the texts and requests the banner
 * that OnEnter shows and OnUnload takes away. A message handed in by the opener is kept from
 * OnLoad until OnEnter, where the splash shows it. The button handlers push a screen over the
 * lobby, open the game in its place, or call a service.
 */
#include "screens/HomeState.hpp"

#include "content/GameConstants.hpp"
#include "content/PlayMode.hpp"
#include "content/UserData.hpp"
#include "framework/DataManager.hpp"
#include "framework/MessageBoxState.hpp"
#include "framework/StateManager.hpp"
#include "host/CompositeFormat.hpp"
#include "host/Input.hpp"
#include "host/Text.hpp"
#include "host/Wait.hpp"
#include "ingame/GameManager.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/Splash.hpp"
#include "platform/AdTypes.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/NetworkManager.hpp"
#include "sound/SoundManager.hpp"

#include <cassert>
#include <memory>

namespace {

// PushState finds a state by its name, so these must match the names the two states are registered
// under.
constexpr const char* SELECT_THEME_STATE_NAME = "Select Theme";
constexpr const char* SETTINGS_STATE_NAME = "Settings";

} // namespace

// Both texts are required: OnLoad writes to them without a null test.
void HomeState::SetTexts(host::Text* itemAmountText, host::Text* challangeModeScoreText) {
    assert(itemAmountText && challangeModeScoreText && "the home screen needs its item and score texts");
    _itemAmountText = itemAmountText;
    _challangeModeScoreText = challangeModeScoreText;
}

host::Routine HomeState::OnLoad(Params args) {
    co_await State::OnLoad(std::move(args));
    _instantMessage = GetParam<std::string>(PARAM_INSTANT_MESSAGE, "");
    if (_isFirstLoad) {
        co_await ProcessSignIn();
        // Cleared only after the sign-in has answered, so isFirstLoad() still returns true during
        // the wait.
        _isFirstLoad = false;
    }
    // Read after the sign-in wait, so the texts show the item count and score as they stand once
    // it is over.
    const content::UserData* userData = content::DataManager::Instance()->UserData();
    _itemAmountText->SetText("x" + std::to_string(userData->ItemCount()));
    _challangeModeScoreText->SetText(std::to_string(userData->Score()));
    NetworkManager::Instance()->RequestBanner(BANNER_NAME, platform::AdSize::Banner(),
                                              platform::AdPosition::BOTTOM_LEFT);
}

host::Routine HomeState::ProcessSignIn() {
    NetworkManager* network = NetworkManager::Instance();
    if (network->IsLoggedIn()) {
        co_return;
    }
    // Shared with the completion, which may come after this screen is gone.
    auto answered = std::make_shared<bool>(false);
    // The result is ignored: a refused or failed sign-in ends the wait just as a successful one
    // does, and the lobby loads either way.
    network->SignIn([answered](bool) { *answered = true; });
    // Checks once a frame. If the completion has already run inside SignIn, the loop is skipped.
    while (!*answered) {
        co_await host::WaitForEndOfFrame();
    }
}

host::Routine HomeState::OnEnter() {
    AnalyticsManager::Instance()->EventLog(EVENT_LOBBY_SHOW);
    NetworkManager::Instance()->ShowBanner(BANNER_NAME);
    SoundManager::Instance()->PlayBgm(BGM_LOBBY);
    if (!_instantMessage.empty()) {
        Splash* splash = GameManager::instance()->splash();
        splash->ShowMessageText(_instantMessage, true);
        // Emptied so that the message is shown once; the next load sets the field again from its
        // own parameters.
        _instantMessage.clear();
        // Holds the enter routine open until the splash has finished. Without a message it ends
        // right after the music starts.
        while (splash->nowProgress()) {
            co_await host::WaitForEndOfFrame();
        }
    }
}

host::Routine HomeState::OnUnload() {
    NetworkManager* network = NetworkManager::Instance();
    network->HideBanner(BANNER_NAME);
    network->RemoveBanner(BANNER_NAME);
    co_await State::OnUnload();
}

void HomeState::OnUpdate() {
    if (host::Input::GetKeyDown(host::KeyCode::Escape)) {
        OnShowSettings();
    }
}

void HomeState::OnSelectTheme() {
    // Pushed rather than opened, so the lobby stays loaded beneath the theme list and is there
    // again when the list closes.
    StateManager::instance()->PushState(SELECT_THEME_STATE_NAME);
}

void HomeState::OnPlayChallengeMode() {
    content::DataManager* data = content::DataManager::Instance();
    InGameState::PuzzleImageDataList pictures;
    for (const auto& picture : data->GetPuzzleImageDatas()) {
        // One admissible part is enough to keep a picture, so a picture on the list may also hold
        // parts the challenge does not admit.
        if (InGameState::HasValidDifficulty(content::PlayMode::CHALLANGE, picture->PuzzleImageParts())) {
            pictures.push_back(picture);
        }
    }
    // An empty list must not reach the in-game state. The message names the mode and its mix rule,
    // which tells whoever maintains the picture data what no picture satisfied.
    if (pictures.empty()) {
        const content::FindMixRule rule = data->GetPuzzleModeData(content::PlayMode::CHALLANGE).FindMixRule();
        const std::string message = host::CompositeFormat::Format(
            content::GameConstants::MSG_NOT_MATCHED_CHALLENGE_LEVE_TOKENS,
            std::string(content::NameOf(content::PlayMode::CHALLANGE)), std::string(content::NameOf(rule)));
        MessageBoxState::ShowMessageBox(
            content::GameConstants::MSG_DATA_ERROR_TITLE, message,
            [] { StateManager::instance()->OpenState(STATE_NAME); }, nullptr);
        return;
    }
    // The map is shared, not copied: ChallengeResultState hands the in-game state's map back on a
    // retry, so these entries serve the next run as well.
    auto params = std::make_shared<ParamMap>();
    (*params)[InGameState::PARAM_PLAY_MODE] = content::PlayMode::CHALLANGE;
    (*params)[InGameState::PARAM_PUZZLE_IMAGE_DATAS] = std::move(pictures);
    StateManager::instance()->OpenState(InGameState::STATE_NAME, std::move(params));
}

void HomeState::OnShowStore() {
    MessageBoxState::ShowWorkingOnMessage();
}

void HomeState::OnShowAchievements() {
    MessageBoxState::ShowWorkingOnMessage();
}

void HomeState::OnShowLeaderBoard() {
    NetworkManager::Instance()->ShowLeaderBoard();
}

void HomeState::OnShowSettings() {
    StateManager::instance()->PushState(SETTINGS_STATE_NAME);
}

void HomeState::OnShare() {
    // The event is logged as the button is pressed, so it counts presses and not completed shares.
    AnalyticsManager::Instance()->EventLog(EVENT_LOBBY_SHARE);
    NetworkManager::Instance()->AppShare();
}
