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
// Paths for scripts, under "Canvas/InGame/": "LeftBoard", "RightBoard" (each with "Picture",
// "CheckMarks/CheckMarker_<i>" and "Curtain"), "Hud/TimeGauge", "Hud/PauseButton", "Hud/RoundTitle",
// "ThemeRoot/Found", "ThemeRoot/RewardAdButton", "ChallengeRoot/BestScore", "ChallengeRoot/Score",
// "ItemUseButton/HintButton", "ItemUseButton/ItemAmount", "RewardText", "WrongMark", "WarningFrame",
// "Splash", "TopSplash".
class InGameScreen {
public:
    InGameScreen() = delete;

    // Builds the screen under `parent` (the screens' canvas), inactive, and returns its state for the
    // caller to register with the state manager.
    static InGameState* Build(host::Object* parent);
};
