/*
 * Turns a theme and a level into the list of pictures to play and starts the in-game state with
 * it. The theme's pictures are walked by index and pass a difficulty filter, then a completion
 * filter that the caller can switch off. An empty result ends in a message box instead, so the
 * in-game state is not pushed from here with nothing to play.
 */
#include "screens/ThemeLevelPlay.hpp"

#include "content/GameConstants.hpp"
#include "content/UserData.hpp"
#include "framework/DataManager.hpp"
#include "framework/MessageBoxState.hpp"
#include "framework/StateManager.hpp"
#include "host/CompositeFormat.hpp"
#include "ingame/InGameState.hpp"

#include <memory>

namespace {

constexpr const char* HOME_STATE_NAME = "Home";

} // namespace

void ThemeLevelPlay::Start(const std::string& themeName, content::PlayMode level, bool everyPicture) {
    content::DataManager* data = content::DataManager::Instance();
    const content::UserData* userData = data->UserData();
    InGameState::PuzzleImageDataList pictures;
    const int count = InGameState::GetThemeInfo(themeName).totalCount;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<const content::PuzzleImageData>& picture =
            data->GetThemaPuzzleData(themeName, i);
        // Applies even with `everyPicture`: a picture whose part count does not fit the level
        // stays out of a replay too.
        if (!InGameState::HasValidDifficulty(level, picture->PuzzleImageParts())) {
            continue;
        }
        // Completion is looked up per level, so a picture finished at another level is judged
        // separately here. For example, of 10 fitting pictures with 4 completed at this level, 6
        // remain, or all 10 with `everyPicture`.
        if (!everyPicture && userData->IsCompleteThemePuzzle(level, picture->Id())) {
            continue;
        }
        pictures.push_back(picture);
    }
    // Must come before the parameters are built, because the list is moved into them below.
    if (pictures.empty()) {
        // The message is filled with the theme name, the level's name and the name of the level's
        // mix rule, in that order.
        const std::string message = host::CompositeFormat::Format(
            content::GameConstants::MSG_NOT_MATCHED_THEME_LEVEL_TOKENS, themeName,
            std::string(content::NameOf(level)),
            std::string(content::NameOf(data->GetPuzzleModeData(level).FindMixRule())));
        MessageBoxState::ShowMessageBox(
            content::GameConstants::MSG_DATA_ERROR_TITLE, message,
            [] { StateManager::instance()->OpenState(HOME_STATE_NAME); }, nullptr);
        return;
    }
    auto params = std::make_shared<State::ParamMap>();
    (*params)[InGameState::PARAM_PLAY_MODE] = level;
    (*params)[InGameState::PARAM_PUZZLE_IMAGE_DATAS] = std::move(pictures);
    (*params)[InGameState::PARAM_THEME_NAME] = themeName;
    StateManager::instance()->PushStateForced(InGameState::STATE_NAME, std::move(params));
}
