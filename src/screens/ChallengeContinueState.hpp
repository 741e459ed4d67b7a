#pragma once

#include "framework/NotBackablePopupState.hpp"
#include "framework/RoundPopupNames.hpp"

#include <atomic>
#include <functional>
#include <string>

namespace host {
class Text;
}

// The continue offer after a challenge time over: the score so far and the best, and a button that
// earns extra time by watching the rewarded video "reward_challengemode_extratime" (on Android and
// iOS, where the advertising service exists) or grants `DUMMY_EXTRA_TIME` at once (elsewhere). The
// popup closes itself once the video flow is over, or through the popup back operation (a close
// button), and reports the extra time earned through "CallbackReward".
//
// Lifecycle contract: that of `NotBackablePopupState`, with its own frame update and unload.
// `OnLoad` resets the reward and shows the texts. While on top, the frame update pops the popup
// once the video flow is over and no transition runs. `OnUnload` invokes "CallbackReward" exactly
// once with the seconds earned (0 without a reward, also after a close through the back operation),
// then runs the base unload. The video's callbacks may run on another thread: they only store the
// amount and the closed flag, which the frame update reads.
class ChallengeContinueState : public NotBackablePopupState, public RoundPopupNames::ChallengeContinue {
public:
    static constexpr float DUMMY_EXTRA_TIME = 30.0f;

    void SetTexts(host::Text* bestScoreText, host::Text* scoreText);

    std::string stateName() const override { return STATE_NAME; }
    host::Routine OnLoad(Params args) override;
    void OnUpdate() override;
    host::Routine OnUnload() override;

    // Bound to the watch button. One video per showing: a second press is ignored.
    void OnWatchAd();

private:
    host::Text* _bestScoreText = nullptr;
    host::Text* _scoreText = nullptr;
    std::atomic<float> _rewardedExtraTime{0.0f};
    std::atomic<bool> _adClosed{false};
    bool _watchRequested = false;
};
