#pragma once

#include "host/sdl/StateQuery.hpp"

namespace app {

// The script driver's view of the game's screen flow: the state manager's top state and whether it
// is in a transition. Before a state manager exists the top state is unknown.
class StateManagerQuery final : public host::StateQuery {
public:
    std::optional<std::string> TopStateName() const override;
    bool InTransition() const override;
};

} // namespace app
