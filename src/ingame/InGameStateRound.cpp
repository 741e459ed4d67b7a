// The in-game state's round composition: difficulty checks, mode tuning, the play list and its
// renewal, the modes' starting values and the composition of each round over the two boards.

#include "ingame/InGameMode.hpp"
#include "ingame/InGameState.hpp"

#include "content/FindMixRule.hpp"
#include "content/GameConstants.hpp"
#include "content/UserData.hpp"
#include "framework/MessageBoxState.hpp"
#include "framework/StateManager.hpp"
#include "host/Button.hpp"
#include "host/CompositeFormat.hpp"
#include "host/Debug.hpp"
#include "host/Image.hpp"
#include "host/Text.hpp"
#include "ingame/Board.hpp"
#include "ingame/Curtain.hpp"
#include "services/NetworkManager.hpp"
#include "util/Extenstions.hpp"

#include <algorithm>

namespace {

using content::GameConstants;

// A uniform integer in [min, max], both included, from the same source as the shuffles.
int DrawBetween(int min, int max) {
    if (max <= min) {
        return min;
    }
    return min + static_cast<int>(Extenstions::DrawIndex(static_cast<std::size_t>(max - min) + 1));
}

} // namespace

bool InGameState::HasValidDifficulty(content::PlayMode playMode,
                                     std::span<const content::PuzzleImagePart> parts) {
    return std::any_of(parts.begin(), parts.end(), [playMode](const content::PuzzleImagePart& part) {
        return IsValidDifficulty(playMode, part.ImageDifficulty());
    });
}

bool InGameState::IsValidDifficulty(content::PlayMode playMode, content::ImageDifficulty difficulty) {
    const content::FindMixRule rule =
        content::DataManager::Instance()->GetPuzzleModeData(playMode).FindMixRule();
    return content::FindMixRuleUtil::IsAdmitted(rule, difficulty);
}

bool InGameState::SetPlayModeData(content::PlayMode playMode) {
    // The data manager answers every mode with one of its three records; a mode outside them (DAILY)
    // falls back to the basic record, whose own mode then tells the game which way is played.
    const content::DataManager* data = content::DataManager::Instance();
    if (data->UserData() == nullptr) {
        ShowDataError("Not found " + std::string(content::NameOf(playMode)) + " Mode Puzzle Mode Data");
        return false;
    }
    _modeData = data->GetPuzzleModeData(playMode);
    return true;
}

void InGameState::BuildPlayList() {
    _puzzleDatas = GetParam<PuzzleImageDataList>(PARAM_PUZZLE_IMAGE_DATAS, {});
    const content::PlayMode playMode = _modeData.PlayMode();
    std::erase_if(_puzzleDatas, [playMode](const std::shared_ptr<const content::PuzzleImageData>& picture) {
        return picture == nullptr || !HasValidDifficulty(playMode, picture->PuzzleImageParts());
    });
    Extenstions::Shuffle(_puzzleDatas);
}

void InGameState::LoadThemeMode() {
    _score = 0;
    _themeName = GetParam<std::string>(PARAM_THEME_NAME, "");
    _themeLevel = _modeData.PlayMode() == content::PlayMode::THEME_BASIC ? "Basic" : "Master";
    SetFoundDifference(0);
    if (_puzzleDatas.empty()) {
        ShowDataError(host::CompositeFormat::Format(GameConstants::MSG_NOT_MATCHED_THEME_LEVEL_TOKENS,
                                                    _themeName,
                                                    std::string(content::NameOf(_modeData.PlayMode())),
                                                    std::string(content::NameOf(_modeData.FindMixRule()))));
    }
    NetworkManager::Instance()->LoadInterstitialAd(GameConstants::AD_INTERSTITIAL_THEME_ROUND_COMPLETE);
    NetworkManager::Instance()->LoadRewardVideoAd(GameConstants::AD_VIDEO_REWARD_HINT_ITEM);
}

void InGameState::LoadChallengeMode() {
    SetScore(0);
    _challengeCoutinuedCount = 0;
    _bestScoreText->SetText(std::to_string(userData().Score()));
    if (_puzzleDatas.empty()) {
        ShowDataError("Not found any image parts for Chanllenge Mode(" +
                      std::string(content::NameOf(_modeData.FindMixRule())) + ")");
    }
    NetworkManager::Instance()->LoadInterstitialAd(GameConstants::AD_INTERSTITIAL_CHALLENGE_END);
    NetworkManager::Instance()->LoadRewardVideoAd(GameConstants::AD_VIDEO_REWARD_EXTRA_TIME);
}

void InGameState::ShowDataError(std::string message) {
    StartCoroutine(ProcessShowDataError(std::move(message)), "InGameState.ProcessShowDataError");
}

host::Routine InGameState::ProcessShowDataError(std::string message) {
    // The load runs inside the screen change that brings the state in, and the manager refuses a push
    // while a change runs: the box waits for it to end.
    StateManager* manager = StateManager::instance();
    while (manager->nowTransitioning()) {
        co_await host::WaitForNextFrame();
    }
    MessageBoxState::ShowMessageBox(
        GameConstants::MSG_DATA_ERROR_TITLE, std::move(message),
        [] { StateManager::instance()->OpenState("Home"); }, nullptr);
}

const content::PuzzleImageData& InGameState::PlayListEntry(int round) const {
    return *_puzzleDatas[static_cast<std::size_t>(round) % _puzzleDatas.size()];
}

host::Routine InGameState::InitializeRound(int round) {
    if (_puzzleDatas.empty()) {
        host::Debug::LogError("InGameState: no picture left to compose a round from");
        co_return;
    }
    // Step 1, composing.
    const std::size_t pictureIndex = static_cast<std::size_t>(round) % _puzzleDatas.size();
    const std::shared_ptr<const content::PuzzleImageData> picture = _puzzleDatas[pictureIndex];
    const content::PlayMode playMode = _modeData.PlayMode();
    _puzzleTokens.clear();
    for (const content::PuzzleImagePart& part : picture->PuzzleImageParts()) {
        if (IsValidDifficulty(playMode, part.ImageDifficulty())) {
            _puzzleTokens.push_back(part);
        }
    }
    if (_puzzleTokens.empty()) {
        _puzzleDatas.erase(_puzzleDatas.begin() + static_cast<std::ptrdiff_t>(pictureIndex));
        co_await InitializeRound(round);
        co_return;
    }
    _maxDifference = std::min(DrawBetween(_modeData.FindMinCount(), _modeData.FindMaxCount()),
                              static_cast<int>(_puzzleTokens.size()));
    // A tuning record asking for no difference at all still makes a playable round of one.
    _maxDifference = std::max(_maxDifference, 1);
    SetFoundDifference(0);
    Extenstions::Shuffle(_puzzleTokens);
    _puzzleTokens.resize(static_cast<std::size_t>(_maxDifference));
    const int split = DrawBetween(0, _maxDifference - 1);
    _wrongMarkImage->SetColor(_wrongMarkImage->color() * GameConstants::TRANSPARENT);
    _hintItemButton->SetInteractable(true);
    _leftCurtain->Show();
    _rightCurtain->Show();
    // Every round starts at 1x; the boards are set up at their own size.
    _boardZoom.Reset();
    std::vector<content::PuzzleImagePart> parts = _puzzleTokens;
    co_await _leftBoard->Setup(picture->ImageSprite(), parts, 0, split);

    // Step 2.
    co_await _rightBoard->Setup(picture->ImageSprite(), std::move(parts), split, _maxDifference - split);

    // Step 3, round start.
    _roundPlayTime = 0.0f;
    _roundItemUsedCount = 0;
    mode().StartRound(*this, *picture, round);
    // Composed only when it is written: a release build's rounds make no text for it.
    if (host::Debug::logLevel <= host::LogLevel::DEBUG) {
        host::Debug::Log("<color=#00FFFF> Start Round</color> " + picture->Id());
    }
}

void InGameState::RenewPlayList() {
    if (_puzzleDatas.empty() || static_cast<std::size_t>(_currentRound) % _puzzleDatas.size() != 0) {
        return;
    }
    // A one-picture list has no other place for its picture: it is played again.
    if (_puzzleDatas.size() == 1) {
        return;
    }
    const std::shared_ptr<const content::PuzzleImageData> last = _puzzleDatas.back();
    _puzzleDatas.pop_back();
    Extenstions::Shuffle(_puzzleDatas);
    const int count = static_cast<int>(_puzzleDatas.size());
    const int position = count == 1 ? 1 : DrawBetween(1, count - 1);
    _puzzleDatas.insert(_puzzleDatas.begin() + position, last);
}
