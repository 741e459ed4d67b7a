#pragma once

#include "ingame/InGameState.hpp"

class DifferenceReview;

namespace host {
class Object;
}

// The view of the difference review on the in-game screen: a clear sheet over the whole window that
// swallows touches, and, over the top bar, a dark bar with the rings' legend ("Found", "Missed"), the
// count found and the close button. Paths for scripts, under "Canvas/InGame/Review/": "Sheet",
// "SafeArea/Bar/Summary", "SafeArea/Bar/CloseButton"; the missed rings lie on each board at
// "CheckMarks/MissedMark_<i>".
class DifferenceReviewScreen {
public:
    DifferenceReviewScreen() = delete;

    // Builds the view as the last child of `screen` (the in-game screen's root) and the review on it,
    // wired to `state` and the curtains of `parts`.
    static DifferenceReview* Build(host::Object* screen, InGameState* state, const InGameState::Parts& parts);
};
