#pragma once

#include "framework/NotBackablePopupState.hpp"
#include "framework/RoundPopupNames.hpp"

#include <cstdint>
#include <string>

namespace host {
class Object;
class Text;
} // namespace host

// The end of a challenge: the final score, a mark for a new best, which is stored (and posted to the
// leaderboard) as the popup loads, and the way home or to a new challenge. Going home after a score
// above the console variable "Min Score for Interstitial Ad" shows the challenge-end interstitial
// first.
//
// Lifecycle contract: that of `NotBackablePopupState`. Its parameter map is the in-game state's own,
// carrying "Score"; a retry hands that very map to the in-game state again.
class ChallengeResultState : public NotBackablePopupState, public RoundPopupNames::ChallengeResult {
public:
    void SetParts(host::Text* scoreText, host::Object* newRecordMark);

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;

    // Bound to the home button.
    void OnGoToHome();
    // Bound to the retry button: opens "InGame" again, forced, with this popup's parameters.
    void OnRetry();

private:
    host::Routine ProcessInterstitialAndGoHome();

    host::Text* _scoreText = nullptr;
    host::Object* _newRecordMark = nullptr;
    std::int64_t _score = 0;
};
