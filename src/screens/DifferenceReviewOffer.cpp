/*
 * Lends the screen to the review of a failed round and takes it back afterwards.
 * `OnShowDifferences` sets `_reviewing`, fades the popup out and opens the review with a callback
 * that undoes both. The back key only asks the review to close, so the return runs through that
 * callback. The review is looked up anew for each use, and no pointer to it is kept.
 */
#include "screens/DifferenceReviewOffer.hpp"

#include "framework/StateManager.hpp"
#include "host/CanvasGroup.hpp"
#include "host/Input.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "ingame/DifferenceReview.hpp"
#include "ingame/InGameState.hpp"
#include "services/AnalyticsEventParam.hpp"
#include "services/AnalyticsManager.hpp"

#include <cassert>

void DifferenceReviewOffer::SetButton(host::Object* button) {
    assert(button && "the difference review offer needs its button");
    _button = button;
}

DifferenceReview* DifferenceReviewOffer::Review() {
    State* state = StateManager::instance()->GetRegisteredState(InGameState::STATE_NAME);
    // Null when the in-game state is not registered or carries no review component; callers treat
    // both as nothing to show.
    return state != nullptr ? state->gameObject()->GetComponent<DifferenceReview>() : nullptr;
}

void DifferenceReviewOffer::Refresh() {
    const DifferenceReview* review = Review();
    _button->SetActive(review != nullptr && review->CanOpen());
}

void DifferenceReviewOffer::OnShowDifferences() {
    DifferenceReview* review = Review();
    // Checked again at the press, since the button reflects only the last `Refresh`. A press while
    // a review is open is ignored.
    if (_reviewing || review == nullptr || !review->CanOpen()) {
        return;
    }
    const auto* round = dynamic_cast<const InGameState*>(
        StateManager::instance()->GetRegisteredState(InGameState::STATE_NAME));
    // Logs how many differences were left: 5 in the round and 3 found send 2.
    AnalyticsManager::Instance()->EventLog(
        EVENT_SHOW_DIFFERENCES,
        AnalyticsEventParam().AddParam("Missed", round->maxDifference() - round->foundDifference()));
    _reviewing = true;
    ShowPopup(false);
    review->Open([this] {
        _reviewing = false;
        ShowPopup(true);
    });
}

void DifferenceReviewOffer::OnEnable() {
    Refresh();
}

void DifferenceReviewOffer::Update() {
    if (!_reviewing || !host::Input::GetKeyDown(host::KeyCode::Escape)) {
        return;
    }
    if (DifferenceReview* review = Review()) {
        review->Close();
    }
}

void DifferenceReviewOffer::ShowPopup(bool shown) {
    if (_group == nullptr) {
        _group = gameObject()->GetComponent<host::CanvasGroup>();
        if (_group == nullptr) {
            _group = gameObject()->AddComponent<host::CanvasGroup>();
        }
    }
    // Asleep while it is away, so that the taps reach the review beneath and its buttons do nothing.
    _group->SetBlocksRaycasts(shown);
    _group->SetInteractable(shown);
    // Stops a fade still under way, so that a quick close does not leave two fades pulling the
    // alpha in opposite directions.
    host::Tween::Cancel(gameObject());
    host::Tween::AlphaCanvas(gameObject(), shown ? 1.0f : 0.0f, FADE_TIME).SetRealtime();
}
