/*
 * Plays the theme music and starts the boards demo's rounds with the data manager's pictures and
 * the theme-basic mode data when the state is entered.
 */
#include "scenes/DemoRoundState.hpp"

#include "content/DataManager.hpp"
#include "content/GameConstants.hpp"
#include "content/PlayMode.hpp"
#include "host/Object.hpp"
#include "ingame/BoardsDemoScene.hpp"
#include "sound/SoundManager.hpp"

DemoRoundState* DemoRoundState::Build(host::Object* parent) {
    host::Object* root = host::Object::Create(STATE_NAME, parent);
    auto* state = root->AddComponent<DemoRoundState>();
    state->_demo = BoardsDemoScene::BuildUnder(root);
    return state;
}

// The demo made in Build must exist by now. The rounds are started before the base class's OnEnter
// is awaited.
host::Routine DemoRoundState::OnEnter() {
    SoundManager::Instance()->PlayBgm(content::GameConstants::BGM_THEME_MODE);
    const content::DataManager& data = *content::DataManager::Instance();
    _demo->StartRounds(data.GetPuzzleImageDatas(), data.GetPuzzleModeData(content::PlayMode::THEME_BASIC));
    co_await State::OnEnter();
}
