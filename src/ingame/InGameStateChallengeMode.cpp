// The in-game state's challenge mode: the start routine, the completion of a round straight into the
// next, the continue offer and the continue itself, and the game over with the final score.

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

// Chains challenge rounds without a popup in between: a completed round is logged, cleared and
// followed at once by the next one. When a round fails, the continue offer is pushed and its
// answer comes back through a small shared record. An amount above zero leads to
// ProcessContinuePlay, which adds time to the same round, and otherwise GameOverChallangeMode logs
// the failure and pushes the result. Both ends of a round log PlayListEntry(_currentRound), so
// logging has to happen while _currentRound still names the round just played.
constexpr float CONTINUE_DELAY = 1.0f;

void SendRoundEnd(const std::string& id, float playTime, int itemUse, const char* failure) {
    AnalyticsManager::Instance()->EventLog("PlayChallengeRoundEnd", AnalyticsEventParam()
                                                                        .AddParam("Puzzle_ID", id)
                                                                        .AddParam("PlayTime", playTime)
                                                                        .AddParam("Item_use", itemUse)
                                                                        .AddParam("Failure", failure));
}

} // namespace

host::Routine InGameState::ProcessStartChallengeMode() {
    AnalyticsManager::Instance()->EventLog(
        "PlayChallengeStart", AnalyticsEventParam().AddParam("Item_count", userData().ItemCount()));
    SoundManager::Instance()->PlayBgm(GameConstants::BGM_CHALLENGE_MODE);
    co_await host::WaitForNextFrame();
}

host::Routine InGameState::ProcessCompleteChallengeModeRound() {
    // Sent before ProcessClearRound, which raises _currentRound, and before InitializeRound sets
    // the round's play time and item count back to zero.
    SendRoundEnd(PlayListEntry(_currentRound).Id(), _roundPlayTime, _roundItemUsedCount, "false");
    std::vector<std::string> keys{"Clear", "Bonus Time"};
    co_await ProcessClearRound(std::move(keys));
    // Lowers the screen blocker that ProcessClearRound leaves raised; false skips the "Ready",
    // "Go" splash.
    co_await ProcessNextRound(false);
}

host::Routine InGameState::ProcessWatchRewardVideoAdForChallange() {
    struct Reward {
        // A separate flag is needed because an amount of 0 is also an answer: it means the offer
        // was declined.
        bool called = false;
        float amount = 0.0f;
    };
    // Owned by both this routine and the callback, so the record stays valid whichever of them
    // lasts longer.
    auto reward = std::make_shared<Reward>();
    auto continueArgs = std::make_shared<ParamMap>();
    (*continueArgs)[RoundPopupNames::ChallengeContinue::PARAM_SCORE] = _score;
    (*continueArgs)[RoundPopupNames::ChallengeContinue::PARAM_CALLBACK_REWARD] =
        RoundPopupNames::ChallengeContinue::CallbackReward([reward](float amount) {
            // Written before the flag, so the loop below finds the amount in place once it sees
            // called set.
            reward->amount = amount;
            reward->called = true;
        });
    StateManager* manager = StateManager::instance();
    // Without a continue popup to show, the offer counts as declined.
    if (!manager->PushState(RoundPopupNames::ChallengeContinue::STATE_NAME, std::move(continueArgs))) {
        reward->called = true;
    }
    while (!reward->called) {
        co_await host::WaitForEndOfFrame();
    }
    if (reward->amount > 0.0f) {
        co_await ProcessContinuePlay();
        co_return;
    }
    // The manager refuses a push while a screen change runs, so the result screen waits until the
    // change is over.
    while (manager->nowTransitioning()) {
        co_await host::WaitForNextFrame();
    }
    GameOverChallangeMode();
}

// The round is not composed again: picture, found differences and score stay as they were when
// time ran out, and the curtains closed by ProcessTimeOver are opened again.
host::Routine InGameState::ProcessContinuePlay() {
    BlockScreen(true);
    ++_challengeCoutinuedCount;
    co_await host::WaitForSeconds(CONTINUE_DELAY);
    std::vector<std::string> keys{"Bonus Time"};
    co_await ShowSplash(std::move(keys));
    const float fill = _timer->IncreaseTime(_continueBonusTime);
    // IncreaseTime returns the seconds the fill takes; a fill of 0.5 gives a wait of 0.5 + 1.0 =
    // 1.5 seconds before the curtains open.
    co_await host::WaitForSeconds(fill + CONTINUE_DELAY);
    co_await BoardCurtains::Open(_leftCurtain, _rightCurtain);
    BlockScreen(false);
}

void InGameState::GameOverChallangeMode() {
    SendRoundEnd(PlayListEntry(_currentRound).Id(), _roundPlayTime, _roundItemUsedCount, "true");
    // Has to be set before the push, because args() hands this state's own parameters to the
    // result screen.
    SetParam(RoundPopupNames::ChallengeResult::PARAM_SCORE, _score);
    StateManager::instance()->PushState(RoundPopupNames::ChallengeResult::STATE_NAME, args());
}
