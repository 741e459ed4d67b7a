/*
 * Holds the small operations that the state's routines and its two modes build on: taking in the
 * authored parts and tuning, keeping counts and texts in step, choosing the mode object, and
 * wrapping sound and input blocking. The play mode in `_modeData` decides which mode answers, so
 * it has to be set before `mode()` is asked. The setters write straight to the text parts, so
 * `SetParts` must have run before them. `_blockScreenRaisedCount` links `BlockScreen` to
 * `isRoundInPlay`, which reports no play while a raise of this state is outstanding.
 */
#include "ingame/InGameState.hpp"

#include "ingame/ChallengeMode.hpp"
#include "ingame/ThemeMode.hpp"

#include "content/UserData.hpp"
#include "framework/StateManager.hpp"
#include "host/AudioSource.hpp"
#include "host/Text.hpp"
#include "ingame/InGameTimer.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>
#include <cassert>

InGameState::InGameState() = default;

// Replaces every part at once, so a field left null in `parts` also clears one set earlier. Only
// the pointers are copied; the state does not own the objects.
void InGameState::SetParts(const Parts& parts) {
    _timer = parts.timer;
    _wrongMarkImage = parts.wrongMarkImage;
    _leftBoard = parts.leftBoard;
    _rightBoard = parts.rightBoard;
    _leftCurtain = parts.leftCurtain;
    _rightCurtain = parts.rightCurtain;
    _hintItemButton = parts.hintItemButton;
    _rewardItemHUD = parts.rewardItemHUD;
    _itemUseButton = parts.itemUseButton;
    _itemAmountText = parts.itemAmountText;
    _splash = parts.splash;
    _topSplash = parts.topSplash;
    _warningFrame = parts.warningFrame;
    _normalModeRoot = parts.normalModeRoot;
    _foundDifferenceText = parts.foundDifferenceText;
    _challengeFoundDifferenceText = parts.challengeFoundDifferenceText;
    _itemRewardAdButton = parts.itemRewardAdButton;
    _challengeModeRoot = parts.challengeModeRoot;
    _bestScoreText = parts.bestScoreText;
    _currentScoreText = parts.currentScoreText;
    _roundTitleText = parts.roundTitleText;
}

void InGameState::SetTuning(const Tuning& tuning) {
    _maxCountinueCount = tuning.maxCountinueCount;
    _continueBonusTime = tuning.continueBonusTime;
    _timerStartGaugeIncreaseTime = tuning.timerStartGaugeIncreaseTime;
    _roundClearDelay = tuning.roundClearDelay;
    _itemActivationDelay = tuning.itemActivationDelay;
    _warningFrameBlinkInterval = tuning.warningFrameBlinkInterval;
}

void InGameState::SetFoundDifference(std::int32_t foundDifference) {
    // Set `_maxDifference` first, since both the limit and the text read it: with 5, an input of 7
    // is stored as 5 and shown as "5/5". The inner max keeps the upper bound from falling below
    // the lower one, which `std::clamp` does not allow.
    _foundDifference = std::clamp(foundDifference, 0, std::max(_maxDifference, 0));
    const std::string found = std::to_string(_foundDifference) + "/" + std::to_string(_maxDifference);
    _foundDifferenceText->SetText(found);
    // Challenge mode shows the picture's count as well, beside the scores.
    if (_challengeFoundDifferenceText != nullptr) {
        _challengeFoundDifferenceText->SetText(found);
    }
}

void InGameState::SetScore(std::int64_t score) {
    _score = score;
    _currentScoreText->SetText(std::to_string(_score));
    // Only the display takes the larger value; the stored record is not written here. With a
    // record of 300, a score of 120 shows 300 and a score of 350 shows 350.
    _bestScoreText->SetText(std::to_string(std::max<std::int64_t>(_score, userData().Score())));
}

const InGameMode& InGameState::mode() const {
    // Both objects are built on the first call and shared by every later one, which works because
    // a mode keeps nothing of a game.
    static const ThemeMode theme;
    static const ChallengeMode challenge;
    if (isThemeMode()) {
        return theme;
    }
    return challenge;
}

bool InGameState::isThemeMode() const {
    return _modeData.PlayMode() == content::PlayMode::THEME_BASIC ||
           _modeData.PlayMode() == content::PlayMode::THEME_MASTER;
}

bool InGameState::isRoundInPlay() const {
    const StateManager* manager = StateManager::instance();
    // The countdown runs only once the curtains have opened, and stops for every cover, popup and
    // round end; the blocker is up for every splash and continue.
    return hasRound() && !_loadFailed && !_pauseGame && _blockScreenRaisedCount == 0 && _timer != nullptr &&
           !_timer->isPaused() && _timer->remainingTime() > 0.0f && _foundDifference < _maxDifference &&
           manager != nullptr && !manager->nowTransitioning() && manager->topState() == this;
}

void InGameState::SetRemainingPuzzleDatasParam() {
    // The round is limited, not wrapped: with 5 pictures, round 2 passes on entries 2 to 4, and
    // round 5 or later gives an empty list.
    const auto first = std::min(static_cast<std::size_t>(std::max(_currentRound, 0)), _puzzleDatas.size());
    SetParam(
        PARAM_PUZZLE_IMAGE_DATAS,
        PuzzleImageDataList(_puzzleDatas.begin() + static_cast<std::ptrdiff_t>(first), _puzzleDatas.end()));
}

content::UserData& InGameState::userData() {
    content::UserData* record = content::DataManager::Instance()->UserData();
    assert(record != nullptr && "the in-game state runs after the data manager's start-up");
    return *record;
}

void InGameState::PlaySound(const std::string& key) {
    SoundManager::Instance()->PlayUISoundInstance(key);
}

host::AudioSource* InGameState::PlayOwnSound(const std::string& key) {
    return SoundManager::Instance()->PlayUISound(gameObject(), key);
}

void InGameState::StopSound(host::AudioSource*& source) {
    if (source != nullptr) {
        source->Stop();
        // Clearing the caller's own pointer makes a second stop do nothing.
        source = nullptr;
    }
}

void InGameState::BlockScreen(bool active) {
    StateManager* manager = StateManager::instance();
    // A lower without a raise of this state is dropped, so it cannot undo a raise made elsewhere.
    // Without a manager the count stays unchanged too, keeping it equal to the calls passed on.
    if (manager == nullptr || (!active && _blockScreenRaisedCount == 0)) {
        return;
    }
    _blockScreenRaisedCount += active ? 1 : -1;
    manager->ActiveBlockScreen(active);
}
