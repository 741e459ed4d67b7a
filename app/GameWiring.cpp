/*
 * Gives the host its scene builders by name and answers from live game state what it asks about
 * screen flow and broken content.
 */
#include "GameWiring.hpp"

#include "StateManagerQuery.hpp"

#include "framework/DataManager.hpp"
#include "host/SceneManager.hpp"
#include "scenes/BoardsDemoScene.hpp"
#include "scenes/DemoScene.hpp"
#include "scenes/DeveloperScenes.hpp"
#include "scenes/LogoScene.hpp"
#include "scenes/MainScene.hpp"

namespace app {

const char* GameWiring::DefaultScene() {
    return LogoScene::SCENE_NAME;
}

void GameWiring::RegisterScenes(host::SceneManager& scenes) {
    scenes.Register(LogoScene::SCENE_NAME, &LogoScene::Build);
    scenes.Register(MainScene::SCENE_NAME, &MainScene::Build);
    scenes.Register(DemoScene::SCENE_NAME, &DemoScene::Build);
    // These two get the registry itself and do their own registering.
    BoardsDemoScene::Register(scenes);
    DeveloperScenes::Register(scenes);
}

const host::StateQuery& GameWiring::States() {
    // Built on the first call and kept until exit, so callers may hold the returned reference.
    static const StateManagerQuery query;
    return query;
}

bool GameWiring::HasContentError() {
    // Not made here: a scene without the game's start-up has no data manager and no content error.
    const content::DataManager* data = content::DataManager::ExistingInstance();
    // The null test must come first, as it guards the call after it.
    return data != nullptr && !data->ContentError().empty();
}

} // namespace app
