/*
 * Turns each step of a challenge game into calls on the in-game state passed in, keeping no data
 * of its own. Starting a game and completing a round hand back the state's routine for the caller
 * to run, while a time over is a coroutine here because it must first choose between a continue
 * and the end.
 */
#include "ingame/ChallengeMode.hpp"

#include "content/GameConstants.hpp"
#include "content/PuzzleImageData.hpp"
#include "host/Text.hpp"
#include "ingame/InGameState.hpp"
#include "services/AnalyticsEventParam.hpp"
#include "services/AnalyticsManager.hpp"

#include <string>

void ChallengeMode::Load(InGameState& state) const {
    state.LoadChallengeMode();
}

host::Routine ChallengeMode::Start(InGameState& state) const {
    return state.ProcessStartChallengeMode();
}

void ChallengeMode::StartRound(InGameState& state, const content::PuzzleImageData& picture, int round) const {
    // `round` counts from 0, so the first round reads "Round 1".
    state._roundTitleText->SetText("Round " + std::to_string(round + 1));
    AnalyticsManager::Instance()->EventLog("PlayChallengeRoundStart",
                                           AnalyticsEventParam().AddParam("Puzzle_ID", picture.Id()));
}

host::Routine ChallengeMode::CompleteRound(InGameState& state) const {
    return state.ProcessCompleteChallengeModeRound();
}

host::Routine ChallengeMode::TimeOver(InGameState& state) const {
    // With a maximum of 1, a count of 0 gets the video offer and a count of 1 ends the game.
    if (state._challengeCoutinuedCount < state._maxCountinueCount) {
        co_await state.ProcessWatchRewardVideoAdForChallange();
    } else {
        state.GameOverChallangeMode();
    }
}

void ChallengeMode::Pause(InGameState& state) const {
    // A challenge game is not retried from where it stood: nothing to keep.
    (void)state;
}

void ChallengeMode::SendGameEnd(const InGameState& state) const {
    AnalyticsManager::Instance()->EventLog("PlayChallengeEnd",
                                           AnalyticsEventParam().AddParam("PlayTime", state._totalPlayTime));
}

const std::string& ChallengeMode::Bgm() const {
    return content::GameConstants::BGM_CHALLENGE_MODE;
}
