#pragma once

#include <string>

namespace host {
class SceneManager;
class StateQuery;
} // namespace host

namespace app {

// The one place where the game plugs into the executable: its scenes, and what the script driver may
// ask of its screen flow. Until the game's scenes are registered here, the demo scene stands in.
class GameWiring {
public:
    // Registers every scene builder and returns the name of the scene to open first.
    static std::string RegisterScenes(host::SceneManager& scenes);
    static const host::StateQuery& States();
};

} // namespace app
