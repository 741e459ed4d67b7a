// The in-game state's hint items: using a hint, the item display, items for a rewarded video and
// their animation, and the developer actions.

#include "ingame/InGameMode.hpp"
#include "ingame/InGameState.hpp"

#include "content/GameConstants.hpp"
#include "content/UserData.hpp"
#include "host/Application.hpp"
#include "host/Button.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/Tween.hpp"
#include "ingame/Board.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/InGameTimer.hpp"
#include "services/NetworkManager.hpp"

#include <cmath>

namespace {

using content::GameConstants;

// Spends hint items, refills them from a rewarded video or a developer action, and plays rounds
// automatically for testing. _hintPuzzleTokenIndex ties a hint together: OnUseHintItem sets it,
// ProcessActivateHintDelayed shows that token on both boards, and EndHint clears it when the token
// is found. A video reward is only stored in _rewardedItemAmount; OnUpdate picks it up and calls
// AddRewardedItemAmount, which credits the items when its animation ends. The automatic routines
// call the same handlers as real taps, so score, time and round completion follow their usual
// path.
constexpr float HUD_SCALE_TIME = 1.0f;
constexpr float AUTO_ACTION_INTERVAL = 1.0f;

} // namespace

// Hints the first unchecked token: with token 0 checked and tokens 1 and 2 open, it picks 1.
// Nothing is spent unless a token was picked.
void InGameState::OnUseHintItem() {
    if (_hintPuzzleTokenIndex >= 0 || userData().ItemCount() <= 0) {
        return;
    }
    const std::vector<DifferenceImageToken*> tokens = _leftBoard->tokens();
    int picked = INVALID_PUZZLE_TOKEN_INDEX;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // The loop runs on after a pick because a hinted token further along must still stop the
        // use before an item is spent.
        if (tokens[i]->isHinted()) {
            return;
        }
        if (picked < 0 && !tokens[i]->isChecked()) {
            picked = static_cast<int>(i);
        }
    }
    if (picked < 0) {
        return;
    }
    _hintItemButton->SetInteractable(false);
    // Set before the routine starts, since the routine takes its token from this field.
    _hintPuzzleTokenIndex = picked;
    ++_roundItemUsedCount;
    userData().UseItem();
    // Called after UseItem so that spending the last item can swap the use button for the video
    // offer.
    UpdateItemAmount();
    StartCoroutine(ProcessActivateHintDelayed(_itemActivationDelay),
                   "InGameState.ProcessActivateHintDelayed");
}

host::Routine InGameState::ProcessActivateHintDelayed(float soundDelay) {
    // Kept as a local copy because EndHint may clear the field during the wait. With token 2
    // hinted and found in time, the field no longer equals 2 and the sound stays off.
    const int index = _hintPuzzleTokenIndex;
    _leftBoard->ShowHint(index);
    _rightBoard->ShowHint(index);
    // Zoomed in elsewhere, the player would not see the blink: the view moves to it.
    _boardZoom.Reveal(
        _leftBoard->tokens()[static_cast<std::size_t>(index)]->image()->gameObject()->localPosition().XY());
    co_await host::WaitForSeconds(soundDelay);
    // The hint may have been found during the delay; its sound is then not started.
    if (_hintPuzzleTokenIndex == index) {
        _hintedAudioSource = PlayOwnSound(GameConstants::FX_HINT_USED);
    }
}

// Called by OnFindDifference when the found token is the hinted one; finding another token leaves
// the hint running.
void InGameState::EndHint() {
    _hintPuzzleTokenIndex = INVALID_PUZZLE_TOKEN_INDEX;
    StopSound(_hintedAudioSource);
    _hintItemButton->SetInteractable(true);
}

void InGameState::UpdateItemAmount() {
    const int count = userData().ItemCount();
    _itemAmountText->SetText("x" + std::to_string(count));
    // One of the two buttons is active at a time. A mode that offers no video keeps the use button
    // even at "x0", where OnUseHintItem returns early.
    const bool offerVideo = mode().OffersHintVideo() && count <= 0;
    _itemUseButton->SetActive(!offerVideo);
    _itemRewardAdButton->SetActive(offerVideo);
}

void InGameState::OnRewardAdHintItem() {
    const host::RuntimePlatform platform = host::Application::Current().platform();
    if (platform != host::RuntimePlatform::Android && platform != host::RuntimePlatform::IOS) {
        // Without an ad to show, a fixed amount takes the same way through OnUpdate as a real
        // reward.
        _rewardedItemAmount = DESKTOP_REWARD_ITEM_AMOUNT;
        return;
    }
    // OnUpdate resumes the timer when it picks up an amount above zero.
    _timer->Pause();
    NetworkManager::Instance()->ShowRewardVideoAd(
        GameConstants::AD_VIDEO_REWARD_HINT_ITEM,
        [this](const platform::AdReward& reward) {
            // Fractions are dropped: 2.9 gives 2 items, and 0.9 gives 0, which OnUpdate ignores.
            _rewardedItemAmount = static_cast<std::int32_t>(std::trunc(reward.amount));
        },
        [this](bool) { _needRequestRewardVideoAd = true; });
}

void InGameState::AddRewardedItemAmount(int amount) {
    host::Object* hud = _rewardItemHUD->gameObject();
    _rewardItemHUD->SetText("+" + std::to_string(amount));
    hud->SetActive(true);
    hud->SetLocalPosition(_rewardItemHudOriginPosition + HUD_BEGIN_OFFSET);
    hud->SetLocalScale(host::Vector2::zero());
    host::Tween::Cancel(hud);
    host::Tween::Scale(hud, host::Vector2::one(), HUD_SCALE_TIME).SetEase(host::Ease::OutBack);
    // Delayed by the length of the growth, so the text grows from 0 to 1 second and shrinks from 1
    // to 2 seconds.
    host::Tween::Scale(hud, host::Vector2::zero(), HUD_SCALE_TIME)
        .SetDelay(HUD_SCALE_TIME)
        .SetEase(host::Ease::InBack);
    // The items are credited when the text arrives at its origin, not when the animation starts;
    // the count is refreshed after AddItem because UpdateItemAmount reads it from the user data.
    host::Tween::MoveLocal(hud, _rewardItemHudOriginPosition, HUD_TIME)
        .SetEase(host::Ease::InOutBack)
        .OnComplete([this, amount] {
            PlaySound(GameConstants::FX_GET_REWARD_ITEM);
            userData().AddItem(amount);
            UpdateItemAmount();
            _rewardItemHUD->gameObject()->SetActive(false);
        });
}

void InGameState::OnAddHintItem() {
    userData().AddItem(DEVELOPER_ITEM_AMOUNT);
    UpdateItemAmount();
}

void InGameState::OnAutoCompleteRound() {
    // Both automatic actions share one handle, so neither starts while the other runs. OnUpdate
    // also ignores Escape during that time.
    if (!_autoActionCoroutine.IsRunning()) {
        _autoActionCoroutine =
            StartCoroutine(ProcessAutoCompleteRound(), "InGameState.ProcessAutoCompleteRound");
    }
}

void InGameState::OnAutoFailureRound() {
    if (!_autoActionCoroutine.IsRunning()) {
        _autoActionCoroutine =
            StartCoroutine(ProcessAutoFailureRound(), "InGameState.ProcessAutoFailureRound");
    }
}

host::Routine InGameState::ProcessAutoCompleteRound() {
    BlockScreen(true);
    co_await host::WaitForSeconds(AUTO_ACTION_INTERVAL);
    const std::size_t count = _leftBoard->tokens().size();
    for (std::size_t i = 0; i < count; ++i) {
        while (isPaused()) {
            co_await host::WaitForEndOfFrame();
        }
        // Read again on each pass because the board may have changed during the waits; the index
        // is checked against the new size before use.
        const std::vector<DifferenceImageToken*> tokens = _leftBoard->tokens();
        if (i >= tokens.size() || tokens[i]->isChecked()) {
            continue;
        }
        // Takes the path of a real correct tap, so the last difference starts
        // ProcessRoundCompleted as usual.
        OnTouchCurrectPosition(static_cast<int>(i));
        co_await host::WaitForSeconds(AUTO_ACTION_INTERVAL);
    }
    BlockScreen(false);
    _autoActionCoroutine.Reset();
}

host::Routine InGameState::ProcessAutoFailureRound() {
    BlockScreen(true);
    co_await host::WaitForSeconds(AUTO_ACTION_INTERVAL);
    // Each pass counts as a wrong tap and costs the mode's RoundTimePenalty, until no time is
    // left.
    while (_timer->remainingTime() > 0.0f) {
        while (isPaused()) {
            co_await host::WaitForEndOfFrame();
        }
        OnTouchWrongPosition(host::Vector2::zero());
        co_await host::WaitForSeconds(AUTO_ACTION_INTERVAL);
    }
    BlockScreen(false);
    _autoActionCoroutine.Reset();
}
