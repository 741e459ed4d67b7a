#include "GameWiring.hpp"

#include "DemoScene.hpp"
#include "StateManagerQuery.hpp"

#include "host/SceneManager.hpp"
#include "ingame/BoardsDemoScene.hpp"

namespace app {

std::string GameWiring::RegisterScenes(host::SceneManager& scenes) {
    // FIXME: register the logo scene and "Main" from src/scenes here, and open the logo scene first.
    scenes.Register(DemoScene::SCENE_NAME, &DemoScene::Build);
    BoardsDemoScene::Register(scenes);
    return DemoScene::SCENE_NAME;
}

const host::StateQuery& GameWiring::States() {
    static const StateManagerQuery query;
    return query;
}

} // namespace app
