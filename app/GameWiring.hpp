#pragma once

#include <string>

namespace host {
class SceneManager;
class StateQuery;
} // namespace host

namespace app {

// The one place where the game plugs into the executable: its scenes, what the script driver may ask
// of its screen flow, and whether the start-up stopped on broken content. Besides the main scene the
// widget demo ("Demo") and the boards demo ("Boards") stay registered, for `--scene` and for tests.
class GameWiring {
public:
    // The scene opened first when `--scene` names none.
    static const char* DefaultScene();
    // Registers every scene builder.
    static void RegisterScenes(host::SceneManager& scenes);
    static const host::StateQuery& States();
    // Whether the data manager stopped the start-up on broken content (its log line names the file);
    // false while the content is sound or before there is a data manager. Cheap enough for every frame:
    // it asks the data manager made by the start-up, and searches no scene.
    static bool HasContentError();
};

} // namespace app
