// The in-game state's lifecycle: initialise, load, enter (the start sequence), frame update, pause,
// resume, unload, and the curtain and splash transitions the rounds are built from.

#include "ingame/BoardCurtains.hpp"
#include "ingame/InGameMode.hpp"
#include "ingame/InGameState.hpp"

#include "content/GameConstants.hpp"
#include "framework/StateManager.hpp"
#include "host/Console.hpp"
#include "host/Debug.hpp"
#include "host/Image.hpp"
#include "host/Input.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/Time.hpp"
#include "host/Tween.hpp"
#include "ingame/Board.hpp"
#include "ingame/Curtain.hpp"
#include "ingame/InGameTimer.hpp"
#include "ingame/Splash.hpp"
#include "services/NetworkManager.hpp"
#include "sound/SoundManager.hpp"

namespace {

using content::GameConstants;

// Takes the state from its one-time wiring through load, start, pause and resume to unload.
// OnInitialize connects the timer and both boards to the tap and time handlers; OnLoad then resets
// the game's fields, builds the play list and records in _loadFailed whether there is anything to
// play, which OnEnter and OnPauseGame test first. OnEnter composes round 0 behind the curtains,
// fills the timer, and only then opens the curtains and lets time run. OnUpdate acts on what the
// ad callbacks left in two exchangeable fields. OnUnload takes back the console actions, banner,
// music and screen blocks.
void MakeInvisible(host::Image* image) {
    image->SetColor(image->color() * GameConstants::TRANSPARENT);
}

} // namespace

host::Routine InGameState::OnInitialize() {
    _splash->Initialize();
    _topSplash->Initialize();
    _timer->onTimeOver.push_back([this] { OnTimeOver(); });
    _timer->onTimeWarning.push_back([this] { OnTimeWarning(); });
    _timer->onTimeWarningReleased.push_back([this] { OnWarningReleased(); });
    // Both boards get the same handlers, so a difference found on either one is checked off on
    // both.
    co_await _leftBoard->Initialize([this](int tokenIndex) { OnTouchCurrectPosition(tokenIndex); },
                                    [this](host::Vector2 position) { OnTouchWrongPosition(position); });
    co_await _rightBoard->Initialize([this](int tokenIndex) { OnTouchCurrectPosition(tokenIndex); },
                                     [this](host::Vector2 position) { OnTouchWrongPosition(position); });
    // A question rather than a value is passed, so the zoom can learn the round's state at the
    // moment it asks.
    _boardZoom.Attach(_leftBoard, _rightBoard, [this] { return isRoundInPlay(); });
    // Recorded before any animation moves the text; AddRewardedItemAmount starts at an offset from
    // this position and ends on it.
    _rewardItemHudOriginPosition = _rewardItemHUD->gameObject()->localPosition();
    _rewardItemHUD->gameObject()->SetActive(false);
}

host::Routine InGameState::OnLoad(Params args) {
    host::Console& console = host::Console::Instance();
    console.RegisterAction(ACTION_ADD_HINT_ITEM, [this] { OnAddHintItem(); });
    console.RegisterAction(ACTION_AUTO_COMPLETE_ROUND, [this] { OnAutoCompleteRound(); });
    console.RegisterAction(ACTION_AUTO_FAILURE_ROUND, [this] { OnAutoFailureRound(); });
    SoundManager::Instance()->StopBgm(GameConstants::BGM_HOME);
    // The arguments are moved into the base here, so the code below reads them through GetParam.
    co_await State::OnLoad(std::move(args));

    NetworkManager* network = NetworkManager::Instance();
    network->HideBanner(GameConstants::AD_BANNER_HOME);
    network->RemoveBanner(GameConstants::AD_BANNER_HOME);
    network->RequestBanner(GameConstants::AD_BANNER_INGAME, platform::AdSize::Banner(),
                           platform::AdPosition::TOP_LEFT);
    // Cleared so that an ad answer left from an earlier game is not acted on by this one's first
    // update.
    _needRequestRewardVideoAd = false;
    _rewardedItemAmount = 0;
    _puzzleTokens.clear();
    _loadFailed =
        !SetPlayModeData(GetParam<content::PlayMode>(PARAM_PLAY_MODE, content::PlayMode::CHALLANGE));
    // SetPlayModeData has already asked for the error box; leaving here keeps the play list from
    // being built on tuning data that was not loaded.
    if (_loadFailed) {
        co_return;
    }
    BuildPlayList();
    _pauseGame = false;
    _currentRound = 0;
    _hintPuzzleTokenIndex = INVALID_PUZZLE_TOKEN_INDEX;
    _totalPlayTime = 0.0f;
    _totalItemUsedCount = 0;
    _timer->Initialize(_modeData.LimitTime(), 0.0f, false);
    _normalModeRoot->SetActive(!mode().KeepsScore());
    _challengeModeRoot->SetActive(mode().KeepsScore());
    MakeInvisible(_warningFrame);
    MakeInvisible(_wrongMarkImage);
    UpdateItemAmount();
    // Has to follow BuildPlayList, because the theme and challenge loading test whether the
    // filtered list came out empty.
    mode().Load(*this);
    // The mode's box has been asked for; no round is composed from an empty list.
    _loadFailed = _puzzleDatas.empty();
}

host::Routine InGameState::OnEnter() {
    if (_loadFailed) {
        // The covered boards and the "Data Error" box stay until the player's OK opens "Home".
        co_await State::OnEnter();
        co_return;
    }
    NetworkManager::Instance()->ShowBanner(GameConstants::AD_BANNER_INGAME);
    host::Debug::Log("<color=#00FFFF>Start " + std::string(content::NameOf(_modeData.PlayMode())) +
                     " Mode</color>");
    co_await mode().Start(*this);
    co_await InitializeRound(0);
    PlaySound(GameConstants::UIFX_READY_GO);
    std::vector<std::string> keys{"Ready", "Go"};
    co_await ShowSplash(std::move(keys));
    // Kept so that the longer or shorter opening fill does not change how later time bonuses fill;
    // it is put back once the curtains are open.
    const float maxIncreaseTime = _timer->maxIncreaseTime();
    _timer->SetMaxIncreaseTime(_timerStartGaugeIncreaseTime);
    _timer->IncreaseTime(_modeData.LimitTime());
    // Waits out the fill and half a second more: a fill time of 2.0 gives 2.5 seconds.
    co_await host::WaitForSeconds(_timerStartGaugeIncreaseTime + 0.5f);
    co_await BoardCurtains::Open(_leftCurtain, _rightCurtain);
    _timer->SetMaxIncreaseTime(maxIncreaseTime);
    // Time starts to run only after the curtains are open, so the player loses none of it to the
    // start sequence.
    _timer->Resume();
}

void InGameState::OnUpdate() {
    if (!_autoActionCoroutine.IsRunning() && host::Input::GetKeyDown(host::KeyCode::Escape)) {
        OnPauseGame();
    }
    // InitializeRound sets this to zero for each round, and ProcessRoundCompleted adds it to the
    // total.
    _roundPlayTime += host::Time::deltaTime();
    // Reads and clears in one step, so one request leads to one load and a request set right
    // afterwards is kept for the next update.
    if (_needRequestRewardVideoAd.exchange(false)) {
        NetworkManager::Instance()->LoadRewardVideoAd(GameConstants::AD_VIDEO_REWARD_HINT_ITEM);
    }
    // Taking the amount leaves 0 behind: a reward of 3 starts one animation, and the next update
    // finds nothing to pay.
    if (const int amount = _rewardedItemAmount.exchange(0); amount > 0) {
        // The buttons are swapped at once, because the items themselves are added only when the
        // reward animation ends.
        _itemUseButton->SetActive(true);
        _itemRewardAdButton->SetActive(false);
        AddRewardedItemAmount(amount);
        _timer->Resume();
    }
}

void InGameState::OnPauseGame() {
    if (_loadFailed) {
        return;
    }
    // Tells OnResume that there are curtains and a timer to restore; it has to be set before the
    // fallback below can start OnResume.
    _pauseGame = true;
    _pauseCoroutine =
        StartCoroutine(BoardCurtains::Close(_leftCurtain, _rightCurtain), "InGameState.HideBoards");
    _timer->Pause();
    mode().Pause(*this);
    StateManager* manager = StateManager::instance();
    if (manager == nullptr || !manager->PushState("Pause", args())) {
        // Without a pause screen to show, the game goes on rather than stand covered for good.
        StartCoroutine(OnResume(), "InGameState.OnResume");
    }
}

host::Routine InGameState::OnResume() {
    // A resume that no OnPauseGame came before leaves curtains and timer as the running routines
    // have them.
    if (!_pauseGame) {
        co_await State::OnResume();
        co_return;
    }
    // Closing may still be under way; it is stopped first, or two routines would move the curtains
    // in opposite directions.
    _pauseCoroutine.Stop();
    _pauseCoroutine.Reset();
    co_await BoardCurtains::Open(_leftCurtain, _rightCurtain);
    _timer->Resume();
    _pauseGame = false;
}

host::Routine InGameState::OnUnload() {
    mode().SendGameEnd(*this);
    // The warning blink can loop without end, so it is cancelled before the frame is hidden, or it
    // would bring the frame back.
    host::Tween::Cancel(_warningFrame->gameObject());
    MakeInvisible(_warningFrame);
    SoundManager::Instance()->StopBgm(mode().Bgm());
    NetworkManager* network = NetworkManager::Instance();
    network->HideBanner(GameConstants::AD_BANNER_INGAME);
    network->RemoveBanner(GameConstants::AD_BANNER_INGAME);
    host::Console& console = host::Console::Instance();
    // The registered actions hold a pointer to this state, so they are removed when it unloads.
    console.UnregisterAction(ACTION_ADD_HINT_ITEM);
    console.UnregisterAction(ACTION_AUTO_COMPLETE_ROUND);
    console.UnregisterAction(ACTION_AUTO_FAILURE_ROUND);
    _pauseCoroutine.Reset();
    _timeWarningCoroutine.Reset();
    _autoActionCoroutine.Reset();
    // The base unload stops every routine of the state; a raise of the blocker one of them still
    // holds would keep every screen from taps for good.
    while (_blockScreenRaisedCount > 0) {
        BlockScreen(false);
    }
    co_await State::OnUnload();
}

// Shows the messages one after another and returns when the splash is done. The keys are taken by
// value because the routine keeps using them across its waits. Its own raise of the blocker is
// lowered again at the end, so a caller's raise stays in force.
host::Routine InGameState::ShowSplash(std::vector<std::string> messageKeys) {
    BlockScreen(true);
    for (const std::string& key : messageKeys) {
        _splash->ShowMessage(key, true);
    }
    while (_splash->nowProgress()) {
        co_await host::WaitForEndOfFrame();
    }
    BlockScreen(false);
}
