#pragma once

class InGameState;

namespace host {
class Object;
}

// The "InGame" screen, assembled in code as an authored scene would hold it: both boards with their
// curtains, the countdown gauge, the centre and top splash presenters, the warning frame, the
// wrong-tap mark, the found count (theme mode), best and current score (challenge mode), the round's
// title, the pause button, the hint button with its count, the reward-video button and the reward
// text, all wired to the in-game state on the screen's root object.
//
// It is laid out with anchors: the backdrop, warning frame and splash bands cover the window; the
// top bar runs along the safe area's top edge (the in-game banner's corner left free; its buttons and
// counters at the right end, or at the left for a left-handed player, see TopBarSides) and the boards
// keep their shape in what is left, so the screen fits every window from 21:9 to 4:3.
//
// Paths for scripts, under "Canvas/InGame/SafeArea/": "Boards/LeftBoard", "Boards/RightBoard" (each with
// "Picture", "CheckMarks/CheckMarker_<i>" and "Curtain/Cover"), and in "TopBar/": "TimeGauge",
// "RoundTitle", "PauseButton", "ItemUseButton/HintButton" (its count at "…/Face/Label"),
// "ThemeRoot/Found/Value", "ThemeRoot/RewardAdButton", "ChallengeRoot/Score/Value",
// "ChallengeRoot/Found/Value", "ChallengeRoot/BestScore/Value", "Clock/Seconds", "RewardText",
// "TopSplash" ("Hurry Up"). Under "Canvas/InGame/": "WrongMark", "WarningFrame", "Splash", and the
// difference review's "Review" (see DifferenceReviewScreen).
class InGameScreen {
public:
    InGameScreen() = delete;

    // Builds the screen under `parent` (the screens' canvas), inactive, and returns its state for the
    // caller to register with the state manager.
    static InGameState* Build(host::Object* parent);
};
