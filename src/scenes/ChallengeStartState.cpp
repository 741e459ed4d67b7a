/*
 * Opens the in-game state in challenge mode with the catalogue's pictures that pass the difficulty
 * check. OnLoad rearms the request and OnUpdate repeats it each frame until the state manager
 * accepts it.
 */
#include "scenes/ChallengeStartState.hpp"

#include "content/DataManager.hpp"
#include "content/PlayMode.hpp"
#include "framework/StateManager.hpp"
#include "host/Object.hpp"
#include "ingame/InGameState.hpp"

#include <memory>

ChallengeStartState* ChallengeStartState::Build(host::Object* parent) {
    host::Object* root = host::Object::Create(STATE_NAME, parent);
    return root->AddComponent<ChallengeStartState>();
}

host::Routine ChallengeStartState::OnLoad(Params args) {
    co_await State::OnLoad(std::move(args));
    _opened = false;
}

void ChallengeStartState::OnUpdate() {
    if (_opened) {
        return;
    }
    InGameState::PuzzleImageDataList pictures;
    // The list is built anew on each attempt, because the parameters are moved into the request
    // and a refused one cannot be reused.
    for (const auto& picture : content::DataManager::Instance()->GetPuzzleImageDatas()) {
        if (InGameState::HasValidDifficulty(content::PlayMode::CHALLANGE, picture->PuzzleImageParts())) {
            pictures.push_back(picture);
        }
    }
    auto params = std::make_shared<ParamMap>();
    (*params)[InGameState::PARAM_PLAY_MODE] = content::PlayMode::CHALLANGE;
    (*params)[InGameState::PARAM_PUZZLE_IMAGE_DATAS] = std::move(pictures);
    _opened = StateManager::instance()->OpenState(InGameState::STATE_NAME, std::move(params));
}
