#pragma once

// The in-game state. Sections: constants; authored parts and tuning; lifecycle; buttons and developer
// actions; board and timer callbacks; properties and queries; round composition; transitions; taps,
// warning and time over; hints and rewards; theme mode; challenge mode; fields.
//
// The definitions are spread over files by concern, each named after what it holds:
//   InGameState.cpp               parts, tuning, properties, queries, the shared small helpers
//   InGameStateLifecycle.cpp      initialise, load, enter, frame update, pause, resume, unload, and
//                                 the curtain and splash transitions
//   InGameStateRound.cpp          difficulty checks, mode tuning, play list, mode starting values,
//                                 round composition, play-list renewal
//   InGameStateTaps.cpp           correct and wrong taps, round cleared (the clear and the next round
//                                 both modes share), low-time warning, time over
//   InGameStateHints.cpp          hints, item display, rewarded items, developer actions
//   InGameStateThemeMode.cpp      theme-mode start, round completion, game over, round numbers
//   InGameStateChallengeMode.cpp  challenge-mode start, round completion, continue, game over
// What differs between the modes is asked of the mode (`mode()`, ThemeMode and ChallengeMode), which
// answers through these operations.

#include "content/InGameConstants.hpp"
#include "content/PlayMode.hpp"
#include "content/PuzzleImageData.hpp"
#include "content/PuzzleModeData.hpp"
#include "content/ThemeInfo.hpp"
#include "framework/DataManager.hpp"
#include "framework/State.hpp"
#include "host/Routine.hpp"
#include "host/RoutineHandle.hpp"
#include "host/Vector2.hpp"
#include "host/Vector3.hpp"
#include "ingame/BoardZoom.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Board;
class ChallengeMode;
class Curtain;
class InGameMode;
class InGameTimer;
class Splash;
class ThemeMode;

namespace host {
class AudioSource;
class Button;
class Image;
class Object;
class Text;
} // namespace host

// The screen on which rounds are played, in theme mode or in challenge mode. One load of the state is
// one game: it takes its parameters (play mode, pictures, theme name), builds and shuffles its play
// list, and then plays round after round. A round shows one picture on both boards with a random
// choice of its difference parts, each drawn on exactly one board; the player taps them on either
// board before the countdown runs out. A cleared round hands over to the mode (theme: stored
// completion and a round popup; challenge: straight on with a time bonus), and so does a time over
// (theme: game-over popup; challenge: a continue offer, then the result popup).
//
// Lifecycle contract: that of `State`, plus the following. The scene sets the authored parts
// (`SetParts`) and, where it differs from the defaults, the tuning (`SetTuning`) before the state
// manager's start-up; `OnInitialize` then wires the boards, the timer and the splash presenters once.
// `OnLoad` reads the parameters (a missing tuning record or an empty play list shows the "Data Error"
// box, whose OK opens "Home", and no round is ever composed); `OnEnter` runs the start sequence
// ("Ready", "Go", the gauge filling, the curtains opening); from then on routines run the rounds. Only
// the top state gets `OnUpdate`, so a popup over the state stops its play-time count and its back
// key. `OnUnload` reports the game's totals and stops every routine of the state.
//
// Concurrency: main loop only. Several routines of the state may run at once (a mode routine, the
// warning, the pause's cover, a developer action); they share the fields without locks and keep the
// player's taps out with the state manager's counted input blocker (every raise paired with a lower)
// and the timer's pause flag. The advertising callbacks may come from another thread and only store
// `_rewardedItemAmount` or set `_needRequestRewardVideoAd`, which the frame update reads.
class InGameState : public State {
public:
    using PuzzleImageDataList = content::DataManager::PuzzleImageDataList;

    // --- Constants -----------------------------------------------------------------------------
    static constexpr const char* STATE_NAME = "InGame";
    // Parameter keys. "PlayMode" holds a `content::PlayMode`, "PuzzleImageDatas" a
    // `PuzzleImageDataList`, "ThemeName" a `std::string`; the challenge popups add "Score" (int64_t).
    static inline const std::string& PARAM_PLAY_MODE = content::InGameConstants::PARAM_PLAY_MODE;
    static inline const std::string& PARAM_PUZZLE_IMAGE_DATAS =
        content::InGameConstants::PARAM_PUZZLE_IMAGE_DATAS;
    static inline const std::string& PARAM_THEME_NAME = content::InGameConstants::PARAM_THEME_NAME;
    static constexpr float HUD_TIME = content::InGameConstants::HUD_TIME;
    static constexpr host::Vector3 HUD_BEGIN_OFFSET = content::InGameConstants::HUD_BEGIN_OFFSET;
    static constexpr float BONUS_TIME_DELAY = content::InGameConstants::BONUS_TIME_DELAY;
    static constexpr int INVALID_PUZZLE_TOKEN_INDEX = content::InGameConstants::INVALID_PUZZLE_TOKEN_INDEX;
    // Items a desktop player gets for the reward button, where no video is shown.
    static constexpr int DESKTOP_REWARD_ITEM_AMOUNT = 3;
    // Items the developer action "Add Hint Item" gives.
    static constexpr int DEVELOPER_ITEM_AMOUNT = 10;
    // Developer console actions, registered while the state is loaded.
    static constexpr const char* ACTION_ADD_HINT_ITEM = "Add Hint Item";
    static constexpr const char* ACTION_AUTO_COMPLETE_ROUND = "Auto Complete Round";
    static constexpr const char* ACTION_AUTO_FAILURE_ROUND = "Auto Failure Round";

    // --- Authored parts and tuning -------------------------------------------------------------
    // The screen's objects, as the scene lays them out. Every one is required.
    struct Parts {
        InGameTimer* timer = nullptr;
        // The wrong-tap mark, drawn in screen coordinates where the touch landed.
        host::Image* wrongMarkImage = nullptr;
        Board* leftBoard = nullptr;
        Board* rightBoard = nullptr;
        Curtain* leftCurtain = nullptr;
        Curtain* rightCurtain = nullptr;
        host::Button* hintItemButton = nullptr;
        // "+" and the amount of rewarded items, rising to its place.
        host::Text* rewardItemHUD = nullptr;
        // Holder of the hint button and the item count.
        host::Object* itemUseButton = nullptr;
        host::Text* itemAmountText = nullptr;
        // Centre messages ("Ready", "Go", "Clear", "Bonus Time", "Game Over") and "Hurry Up".
        Splash* splash = nullptr;
        Splash* topSplash = nullptr;
        host::Image* warningFrame = nullptr;
        // Shown in theme mode only: the found count, the reward-video button.
        host::Object* normalModeRoot = nullptr;
        host::Text* foundDifferenceText = nullptr;
        host::Object* itemRewardAdButton = nullptr;
        // Shown in challenge mode only: the picture's found count too (optional), and the scores.
        host::Object* challengeModeRoot = nullptr;
        host::Text* challengeFoundDifferenceText = nullptr;
        host::Text* bestScoreText = nullptr;
        host::Text* currentScoreText = nullptr;
        // The round's title: the theme's name and level, or the challenge round number.
        host::Text* roundTitleText = nullptr;
    };

    struct Tuning {
        std::int32_t maxCountinueCount = 1;
        float continueBonusTime = 30.0f;
        float timerStartGaugeIncreaseTime = 0.5f;
        float roundClearDelay = 1.0f;
        float itemActivationDelay = 0.2f;
        float warningFrameBlinkInterval = 0.5f;
    };

    InGameState();

    void SetParts(const Parts& parts);
    void SetTuning(const Tuning& tuning);

    // --- Lifecycle (slot order) ------------------------------------------------------------------
    host::Routine OnInitialize() override;
    host::Routine OnLoad(Params args) override;
    host::Routine OnEnter() override;
    host::Routine OnUnload() override;
    void OnUpdate() override;
    host::Routine OnResume() override;
    std::string stateName() const override { return STATE_NAME; }

    // --- Buttons and developer actions ---------------------------------------------------------
    // The pause button and the back key: covers the boards, stops the countdown, pushes "Pause".
    void OnPauseGame();
    // The hint button: spends one item to make an unfound difference blink on both boards.
    void OnUseHintItem();
    // The reward-video button (theme mode at 0 items): items for a rewarded video.
    void OnRewardAdHintItem();
    void OnAddHintItem();
    void OnAutoCompleteRound();
    void OnAutoFailureRound();

    // --- Board and timer callbacks ---------------------------------------------------------------
    void OnTouchCurrectPosition(int tokenIndex);
    // `position` is the touch's screen position.
    void OnTouchWrongPosition(host::Vector2 position);
    void OnTimeWarning();
    void OnWarningReleased();
    void OnTimeOver();

    // --- Properties and queries ------------------------------------------------------------------
    // Clamped to 0..`_maxDifference`; the found-count text follows ("2/5").
    std::int32_t foundDifference() const { return _foundDifference; }
    void SetFoundDifference(std::int32_t foundDifference);
    // The score texts follow: the current score, and the larger of it and the stored best.
    std::int64_t score() const { return _score; }
    void SetScore(std::int64_t score);
    bool isThemeMode() const;
    // The mode the game is played in, theme or challenge, as the play mode says: the one place where
    // the two are told apart.
    const InGameMode& mode() const;

    const content::PuzzleModeData& modeData() const { return _modeData; }
    const PuzzleImageDataList& puzzleDatas() const { return _puzzleDatas; }
    const std::vector<content::PuzzleImagePart>& puzzleTokens() const { return _puzzleTokens; }
    std::int32_t currentRound() const { return _currentRound; }
    std::int32_t maxDifference() const { return _maxDifference; }
    std::int32_t hintPuzzleTokenIndex() const { return _hintPuzzleTokenIndex; }
    std::int32_t challengeCoutinuedCount() const { return _challengeCoutinuedCount; }
    std::int32_t maxCountinueCount() const { return _maxCountinueCount; }
    const std::string& themeName() const { return _themeName; }
    const std::string& themeLevel() const { return _themeLevel; }
    float roundPlayTime() const { return _roundPlayTime; }
    std::int32_t roundItemUsedCount() const { return _roundItemUsedCount; }
    float totalPlayTime() const { return _totalPlayTime; }
    std::int32_t totalItemUsedCount() const { return _totalItemUsedCount; }
    bool isPauseGame() const { return _pauseGame; }
    // The boards and the countdown, for whatever plays the round from outside (the auto-player).
    Board* leftBoard() const { return _leftBoard; }
    Board* rightBoard() const { return _rightBoard; }
    InGameTimer* timer() const { return _timer; }
    bool isAutoActionRunning() const { return _autoActionCoroutine.IsRunning(); }
    // A round is composed and the state not in a failed load.
    bool hasRound() const { return !_puzzleTokens.empty(); }
    // The round runs and the player has the boards: the countdown counts, nothing covers or blocks
    // them, no popup or screen change is on. Only then may the boards be zoomed.
    bool isRoundInPlay() const;
    const BoardZoom& boardZoom() const { return _boardZoom; }

    // --- Round composition (static checks) -------------------------------------------------------
    // At least one part passes `IsValidDifficulty`; false for no parts.
    static bool HasValidDifficulty(content::PlayMode playMode,
                                   std::span<const content::PuzzleImagePart> parts);
    // The mode's mixing rule admits the difficulty.
    static bool IsValidDifficulty(content::PlayMode playMode, content::ImageDifficulty difficulty);

    // Composes round `round` behind closed curtains: the play-list entry's admitted parts, a drawn
    // number of them shuffled, split between the boards, and both boards set up; then the round's
    // start event. Spans frames only while a board's pool grows.
    host::Routine InitializeRound(int round);

    // --- Theme mode (queries) --------------------------------------------------------------------
    // The summary of the theme with that name, from the data manager; a summary with an empty name
    // when no theme has it.
    static content::ThemeInfo GetThemeInfo(const std::string& themeName);
    // The round number the round popup shows for the theme's summary.
    std::int32_t GetRealRound(const content::ThemeInfo& info) const;

private:
    // The modes act through the state's own operations and fields.
    friend class ThemeMode;
    friend class ChallengeMode;

    // --- Round composition -----------------------------------------------------------------------
    bool SetPlayModeData(content::PlayMode playMode);
    // The "PuzzleImageDatas" parameter, filtered by the mode and shuffled, as the play list.
    void BuildPlayList();
    void LoadThemeMode();
    void LoadChallengeMode();
    // After `_currentRound` was raised: a play list just played through is shuffled anew, with the
    // picture played last never first.
    void RenewPlayList();
    // The play-list entry of round `round` (index `round` modulo the length); the list is not empty.
    const content::PuzzleImageData& PlayListEntry(int round) const;
    // The "Data Error" box with `message`, whose OK opens "Home", once the screen change that loads
    // the state has ended.
    void ShowDataError(std::string message);
    host::Routine ProcessShowDataError(std::string message);

    // --- Transitions -----------------------------------------------------------------------------
    // Build the keys before the `co_await`: `std::vector<std::string> keys{"Clear", "Bonus Time"};`.
    host::Routine ShowSplash(std::vector<std::string> messageKeys);
    // The play-list entries from `_currentRound` on, as the "PuzzleImageDatas" parameter: the pictures
    // a retry plays.
    void SetRemainingPuzzleDatasParam();

    // --- Taps, warning and time over -------------------------------------------------------------
    void OnFindDifference(int imageTokenIndex);
    host::Routine ProcessRoundCompleted();
    // The end of a cleared round both modes share: the round counted, the countdown stopped, the
    // curtains closed, the clear sound and the splash of `splashKeys`, the screen left blocked.
    host::Routine ProcessClearRound(std::vector<std::string> splashKeys);
    // What follows the bonus splash in both modes: the round's time bonus filled in, the next round
    // composed (after "Ready", "Go" when `readyGo`), the curtains opened and the countdown resumed.
    host::Routine ProcessNextRound(bool readyGo);
    host::Routine ProcessTimeWarning();
    host::Routine ProcessTimeOver();

    // --- Hints and rewards -----------------------------------------------------------------------
    host::Routine ProcessActivateHintDelayed(float soundDelay);
    void UpdateItemAmount();
    void AddRewardedItemAmount(int amount);
    // Ends an active hint: index back to none, sound stopped, button interactive.
    void EndHint();
    host::Routine ProcessAutoCompleteRound();
    host::Routine ProcessAutoFailureRound();

    // --- Theme mode ------------------------------------------------------------------------------
    host::Routine ProcessStartThemeMode();
    host::Routine ProcessCompleteThemeModeRound();
    void GameOverThemeMode();

    // --- Challenge mode --------------------------------------------------------------------------
    host::Routine ProcessStartChallengeMode();
    host::Routine ProcessCompleteChallengeModeRound();
    host::Routine ProcessWatchRewardVideoAdForChallange();
    host::Routine ProcessContinuePlay();
    void GameOverChallangeMode();

    // --- Shared helpers --------------------------------------------------------------------------
    static content::UserData& userData();
    // A fire-and-forget interface sound.
    static void PlaySound(const std::string& key);
    // A flat sound on the state's own object, kept to be stopped.
    host::AudioSource* PlayOwnSound(const std::string& key);
    static void StopSound(host::AudioSource*& source);
    // Raises or lowers the state manager's input blocker, counting this state's own raises, so that
    // the unload can lower those of routines stopped halfway (a developer action that a popup's
    // "Home" ends, say).
    void BlockScreen(bool active);

    // --- Authored fields -------------------------------------------------------------------------
    InGameTimer* _timer = nullptr;
    host::Image* _wrongMarkImage = nullptr;
    std::int32_t _maxCountinueCount = 1;
    float _continueBonusTime = 30.0f;
    float _timerStartGaugeIncreaseTime = 0.5f;
    float _roundClearDelay = 1.0f;
    Board* _leftBoard = nullptr;
    Board* _rightBoard = nullptr;
    Curtain* _leftCurtain = nullptr;
    Curtain* _rightCurtain = nullptr;
    host::Button* _hintItemButton = nullptr;
    host::Text* _rewardItemHUD = nullptr;
    float _itemActivationDelay = 0.2f;
    host::Object* _itemUseButton = nullptr;
    host::Text* _itemAmountText = nullptr;
    Splash* _splash = nullptr;
    Splash* _topSplash = nullptr;
    host::Image* _warningFrame = nullptr;
    float _warningFrameBlinkInterval = 0.5f;
    host::Object* _normalModeRoot = nullptr;
    host::Text* _foundDifferenceText = nullptr;
    host::Object* _itemRewardAdButton = nullptr;
    host::Object* _challengeModeRoot = nullptr;
    host::Text* _challengeFoundDifferenceText = nullptr;
    host::Text* _bestScoreText = nullptr;
    host::Text* _currentScoreText = nullptr;
    host::Text* _roundTitleText = nullptr;

    // --- Run-time fields -------------------------------------------------------------------------
    content::PuzzleModeData _modeData;
    PuzzleImageDataList _puzzleDatas;
    std::vector<content::PuzzleImagePart> _puzzleTokens;
    std::int32_t _currentRound = 0;
    std::int32_t _maxDifference = 0;
    std::int32_t _foundDifference = 0;
    std::int32_t _hintPuzzleTokenIndex = INVALID_PUZZLE_TOKEN_INDEX;
    host::AudioSource* _hintedAudioSource = nullptr;
    host::AudioSource* _hurryUpSource = nullptr;
    host::AudioSource* _timeTickSource = nullptr;
    host::RoutineHandle _timeWarningCoroutine;
    host::RoutineHandle _pauseCoroutine;
    host::RoutineHandle _autoActionCoroutine;
    bool _pauseGame = false;
    std::string _themeName;
    std::string _themeLevel;
    std::int64_t _score = 0;
    std::int32_t _challengeCoutinuedCount = 0;
    float _roundPlayTime = 0.0f;
    std::int32_t _roundItemUsedCount = 0;
    float _totalPlayTime = 0.0f;
    std::int32_t _totalItemUsedCount = 0;
    // Written by the advertising callbacks, possibly from another thread; read by the frame update.
    std::atomic<bool> _needRequestRewardVideoAd{false};
    std::atomic<std::int32_t> _rewardedItemAmount{0};
    host::Vector3 _rewardItemHudOriginPosition;
    // Raises of the input blocker not yet lowered.
    int _blockScreenRaisedCount = 0;
    // A load that stopped on a data error: the enter phase composes no round.
    bool _loadFailed = false;
    BoardZoom _boardZoom;
};
