/*
 * Offers extra time after a challenge runs out and reports what was earned when the popup goes.
 * OnWatchAd starts the video or grants the fixed amount, and both ways end by setting the closed
 * flag. OnUpdate polls that flag and pops the popup, and OnUnload passes the stored seconds to the
 * caller.
 */
#include "screens/ChallengeContinueState.hpp"

#include "content/GameConstants.hpp"
#include "framework/DataManager.hpp"
#include "framework/StateManager.hpp"
#include "host/Application.hpp"
#include "host/CompositeFormat.hpp"
#include "host/Text.hpp"
#include "services/NetworkManager.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>

void ChallengeContinueState::SetTexts(host::Text* bestScoreText, host::Text* scoreText) {
    assert(bestScoreText && scoreText && "the continue popup needs its two texts");
    _bestScoreText = bestScoreText;
    _scoreText = scoreText;
}

host::Routine ChallengeContinueState::OnLoad(Params args) {
    co_await NotBackablePopupState::OnLoad(std::move(args));
    // The same state object serves every showing, so a reward or closed flag left from the last
    // one would pay out again or close the popup at once.
    _rewardedExtraTime = 0.0f;
    _adClosed = false;
    _watchRequested = false;
    const std::int64_t score = GetParam<std::int64_t>(PARAM_SCORE, 0);
    // The stored best is not updated here, so a run that already beats it counts as the best:
    // stored 900 and score 1200 show 1200 in both texts.
    const std::int64_t best =
        std::max<std::int64_t>(content::DataManager::Instance()->UserData()->Score(), score);
    if (_bestScoreText != nullptr && _scoreText != nullptr) {
        _bestScoreText->SetText(
            host::CompositeFormat::Format(content::GameConstants::MSG_CHALLENGE_RESULT_BEST_SCORE, best));
        _scoreText->SetText(
            host::CompositeFormat::Format(content::GameConstants::MSG_CHALLENGE_RESULT_SCORE, score));
    }
}

void ChallengeContinueState::OnWatchAd() {
    if (_watchRequested) {
        return;
    }
    _watchRequested = true;
    const host::RuntimePlatform platform = host::Application::Current().platform();
    if (platform == host::RuntimePlatform::Android || platform == host::RuntimePlatform::IOS) {
        NetworkManager::Instance()->ShowRewardVideoAd(
            content::GameConstants::AD_VIDEO_REWARD_EXTRA_TIME,
            [this](const platform::AdReward& reward) {
                _rewardedExtraTime = static_cast<float>(reward.amount);
            },
            [this](bool) { _adClosed = true; });
        return;
    }
    _rewardedExtraTime = DUMMY_EXTRA_TIME;
    _adClosed = true;
}

void ChallengeContinueState::OnUpdate() {
    StateManager* manager = StateManager::instance();
    // The flag stays set, so a close that arrives during a transition is acted on in the first
    // frame after it.
    if (_adClosed && !manager->nowTransitioning()) {
        manager->PopState(false);
    }
}

host::Routine ChallengeContinueState::OnUnload() {
    // The callback is optional; without one the earned time is simply dropped.
    if (const CallbackReward callbackReward = GetParam<CallbackReward>(PARAM_CALLBACK_REWARD, nullptr)) {
        callbackReward(_rewardedExtraTime);
    }
    co_await NotBackablePopupState::OnUnload();
}
