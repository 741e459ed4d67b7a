/*
 * Both queries look the state manager up anew on each call and keep no pointer to it.
 */
#include "StateManagerQuery.hpp"

#include "framework/StateManager.hpp"

namespace app {

std::optional<std::string> StateManagerQuery::TopStateName() const {
    const StateManager* manager = StateManager::instance();
    if (manager == nullptr) {
        return std::nullopt;
    }
    const State* top = manager->topState();
    // An empty name means a manager without a top state, nullopt no manager.
    return top != nullptr ? top->stateName() : std::string();
}

bool StateManagerQuery::InTransition() const {
    const StateManager* manager = StateManager::instance();
    return manager != nullptr && manager->nowTransitioning();
}

} // namespace app
