/*
 * Shows a finished challenge's score, stores it if it beats the best, and leads on to the home
 * screen or a new run. OnLoad keeps the score in a field because OnGoToHome later compares it with
 * the threshold that decides whether an interstitial comes first.
 */
#include "screens/ChallengeResultState.hpp"

#include "content/GameConstants.hpp"
#include "content/InGameVariables.hpp"
#include "framework/DataManager.hpp"
#include "framework/StateManager.hpp"
#include "host/CompositeFormat.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "screens/InterstitialAdShow.hpp"

#include <cassert>

void ChallengeResultState::SetParts(host::Text* scoreText, host::Object* newRecordMark) {
    assert(scoreText && newRecordMark && "the result popup needs its score text and record mark");
    _scoreText = scoreText;
    _newRecordMark = newRecordMark;
}

host::Routine ChallengeResultState::OnLoad(Params args) {
    co_await NotBackablePopupState::OnLoad(std::move(args));
    _score = GetParam<std::int64_t>(PARAM_SCORE, 0);
    content::UserData* userData = content::DataManager::Instance()->UserData();
    // Decided before the store is updated, since afterwards the score would equal the best. A
    // score that only ties the best is no record.
    const bool newRecord = _score > userData->Score();
    if (_newRecordMark != nullptr && _scoreText != nullptr) {
        _newRecordMark->SetActive(newRecord);
        _scoreText->SetText(
            host::CompositeFormat::Format(content::GameConstants::MSG_CHALLENGE_RESULT_SCORE, _score));
    }
    // Kept apart from the text block, so a record is stored even when the popup has no parts set.
    if (newRecord) {
        // The store keeps scores as 32-bit values.
        userData->UpdateScore(static_cast<int>(_score));
    }
}

void ChallengeResultState::OnGoToHome() {
    // A score equal to the threshold still goes straight home.
    if (_score > content::InGameVariables::MIN_SCORE_FOR_INTERSTITIAL_AD_DISPLAYED.Value()) {
        StartCoroutine(ProcessInterstitialAndGoHome(), "ChallengeResultState.ProcessInterstitial");
        return;
    }
    StateManager::instance()->OpenState("Home");
}

void ChallengeResultState::OnRetry() {
    StateManager::instance()->OpenStateForced("InGame", args());
}

host::Routine ChallengeResultState::ProcessInterstitialAndGoHome() {
    // Home opens only after the interstitial routine has finished, so the popup stays in place
    // until then.
    co_await InterstitialAdShow::Process(content::GameConstants::AD_INTERSTITIAL_CHALLENGE_END);
    StateManager::instance()->OpenState("Home");
}
