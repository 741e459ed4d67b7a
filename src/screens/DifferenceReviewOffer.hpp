#pragma once

#include "host/Component.hpp"

class DifferenceReview;

namespace host {
class CanvasGroup;
class Object;
} // namespace host

// The "Show differences" offer of a popup after a time over (the theme game-over and the challenge
// result popups). Its button shows only while the in-game state below holds a round whose time ran
// out; pressing it sends "click_show_differences", fades the popup away (it stays the top state, its
// buttons asleep) and lays the failed round open. The review's close button or the back key brings
// the popup back as it was.
//
// Lifecycle contract: a component on the popup state's root object, with the button set before the
// popup is first shown. Each time the state manager shows the popup (it activates the root after
// the load) the button is refreshed. Its frame update only watches the back key while the review is
// open.
class DifferenceReviewOffer : public host::Component {
public:
    static constexpr const char* EVENT_SHOW_DIFFERENCES = "click_show_differences";
    static constexpr float FADE_TIME = 0.2f;

    void SetButton(host::Object* button);
    // Shows the button exactly when there is a failed round to look at.
    void Refresh();
    // Bound to the button.
    void OnShowDifferences();
    // The review opened from this popup is still on screen.
    bool isReviewing() const { return _reviewing; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    static DifferenceReview* Review();
    void ShowPopup(bool shown);

    host::Object* _button = nullptr;
    host::CanvasGroup* _group = nullptr;
    bool _reviewing = false;
};
