// The in-game state's reactions while a round runs: correct and wrong taps, the round cleared, the
// low-time warning with its release, and time over up to the mode's ending.

#include "ingame/BoardCurtains.hpp"
#include "ingame/InGameMode.hpp"
#include "ingame/InGameState.hpp"

#include "content/ComfortSettings.hpp"
#include "content/GameConstants.hpp"
#include "host/AudioSource.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "ingame/Board.hpp"
#include "ingame/InGameTimer.hpp"
#include "ingame/Splash.hpp"
#include "ingame/WrongMark.hpp"

namespace {

using content::GameConstants;

} // namespace

// Turns taps and timer events into the course of a round. A correct tap on either board raises
// score and found count, and the last one starts ProcessRoundCompleted, which hands over to the
// mode; a wrong tap costs time. ProcessClearRound and ProcessNextRound are the two halves of a
// round change: the first closes the curtains and leaves the screen blocked, and the second
// composes the next round, opens them and lowers the block. The timer's events start the low-time
// warning, release it, or run the time-over sequence that ends in the mode's own TimeOver.
void InGameState::OnTouchCurrectPosition(int tokenIndex) {
    OnFindDifference(tokenIndex);
    _leftBoard->Check(tokenIndex);
    _rightBoard->Check(tokenIndex);
}

void InGameState::OnFindDifference(int imageTokenIndex) {
    SetScore(_score + 1);
    SetFoundDifference(_foundDifference + 1);
    // With _maxDifference at 5, the find that takes the count from 4 to 5 starts the completion.
    // The lines below still end a hint and play the sound for that last find.
    if (_foundDifference >= _maxDifference) {
        StartCoroutine(ProcessRoundCompleted(), "InGameState.ProcessRoundCompleted");
    }
    if (imageTokenIndex == _hintPuzzleTokenIndex) {
        EndHint();
    }
    PlaySound(GameConstants::FX_FIND_DIFFERENCE);
}

void InGameState::OnTouchWrongPosition(host::Vector2 position) {
    // Once the last difference is found, a stray tap no longer costs time while the completion
    // gets under way.
    if (_foundDifference >= _maxDifference) {
        return;
    }
    WrongMark::Show(*_wrongMarkImage, position);
    _boardZoom.Follow(_wrongMarkImage->gameObject(), position);
    _timer->DecreaseTime(_modeData.RoundTimePenalty());
}

host::Routine InGameState::ProcessRoundCompleted() {
    // Added up before the mode takes over, because composing the next round sets both round
    // figures to zero.
    _totalPlayTime += _roundPlayTime;
    _totalItemUsedCount += _roundItemUsedCount;
    co_await mode().CompleteRound(*this);
}

host::Routine InGameState::ProcessClearRound(std::vector<std::string> splashKeys) {
    // From here on _currentRound names the next round, so callers read the finished picture's id
    // beforehand.
    ++_currentRound;
    // Not lowered here: ProcessNextRound does it in its last line, or the caller does it itself to
    // let a popup be used.
    BlockScreen(true);
    _timer->Pause();
    co_await host::WaitForSeconds(_roundClearDelay);
    co_await BoardCurtains::Close(_leftCurtain, _rightCurtain);
    PlaySound(GameConstants::UIFX_CLEAR_ROUND);
    co_await ShowSplash(std::move(splashKeys));
}

host::Routine InGameState::ProcessNextRound(bool readyGo) {
    const float fill = _timer->IncreaseTime(_modeData.RoundTimeBonus());
    co_await host::WaitForSeconds(fill + BONUS_TIME_DELAY);
    // A theme's play list is never played through here: its last clear ends the game.
    RenewPlayList();
    // Comes after RenewPlayList so that a finished list is reshuffled first. With 4 pictures,
    // round 4 gives 4 % 4 = 0 and takes the first picture of the new order.
    co_await InitializeRound(_currentRound);
    if (readyGo) {
        PlaySound(GameConstants::UIFX_READY_GO);
        std::vector<std::string> keys{"Ready", "Go"};
        co_await ShowSplash(std::move(keys));
    }
    co_await BoardCurtains::Open(_leftCurtain, _rightCurtain);
    _timer->Resume();
    BlockScreen(false);
}

void InGameState::OnTimeWarning() {
    _timeWarningCoroutine.Stop();
    _timeWarningCoroutine = StartCoroutine(ProcessTimeWarning(), "InGameState.ProcessTimeWarning");
}

host::Routine InGameState::ProcessTimeWarning() {
    host::Object* frame = _warningFrame->gameObject();
    host::Tween::Cancel(frame);
    // With reduced motion the frame comes up once and stays, steady.
    host::Tween::Alpha(frame, 1.0f, _warningFrameBlinkInterval)
        .SetLoopPingPong(content::ComfortSettings::ReducedMotion() ? 1 : -1)
        .SetRealtime();
    _topSplash->ShowMessage("Hurry Up", false);
    _hurryUpSource = PlayOwnSound(GameConstants::UIFX_HURRY_UP);
    // Waits for the "Hurry Up" sound to finish before the ticking starts; without a source it goes
    // straight on.
    while (_hurryUpSource != nullptr && _hurryUpSource->isPlaying()) {
        co_await host::WaitForEndOfFrame();
    }
    _hurryUpSource = nullptr;
    _timeTickSource = PlayOwnSound(GameConstants::FX_TIME_TICK);
    _timeWarningCoroutine.Reset();
}

void InGameState::OnWarningReleased() {
    // Stopped before the sounds, or the routine could start the ticking after the release.
    _timeWarningCoroutine.Stop();
    _timeWarningCoroutine.Reset();
    StopSound(_hurryUpSource);
    StopSound(_timeTickSource);
    host::Object* frame = _warningFrame->gameObject();
    host::Tween::Cancel(frame);
    // The fade is shortened by how visible the frame is: an interval of 0.4 at alpha 0.5 takes 0.2
    // seconds.
    host::Tween::Alpha(frame, 0.0f, _warningFrameBlinkInterval * _warningFrame->color().a).SetRealtime();
}

void InGameState::OnTimeOver() {
    // Ends the blinking frame and warning sounds first, so they do not run on into the game-over
    // sequence.
    OnWarningReleased();
    StartCoroutine(ProcessTimeOver(), "InGameState.ProcessTimeOver");
}

host::Routine InGameState::ProcessTimeOver() {
    BlockScreen(true);
    StopSound(_hintedAudioSource);
    co_await BoardCurtains::Close(_leftCurtain, _rightCurtain);
    // Behind the curtains: the failed round's review shows the whole picture, and so does a continue.
    _boardZoom.Reset();
    PlaySound(GameConstants::UIFX_GAME_OVER);
    std::vector<std::string> keys{"Game Over"};
    co_await ShowSplash(std::move(keys));
    // Lowered before the mode takes over, so that the screens it may push can be tapped; the
    // curtains stay closed.
    BlockScreen(false);
    co_await mode().TimeOver(*this);
}
