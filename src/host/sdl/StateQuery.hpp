#pragma once

#include <optional>
#include <string>

namespace host {

// What the script driver may ask of the game's screen flow. The game registers one (see the
// executable's wiring); without it the state commands of a script fail with a message.
//
// Contract: the driver asks on the main loop between frames, before each `Application::Tick`, and at
// any point of a transition; the answers only read the game and must never change it.
class StateQuery {
public:
    virtual ~StateQuery() = default;
    // The name of the top screen state; nullopt while there is no state manager at all.
    virtual std::optional<std::string> TopStateName() const = 0;
    // Whether a screen transition is running.
    virtual bool InTransition() const = 0;
};

} // namespace host
