#pragma once

#include "host/Component.hpp"

#include <functional>
#include <vector>

namespace host {

// Takes the back key before the game reads it: something drawn over every screen (a service's sheet,
// a full-screen advertisement) answers the key itself, and the screens below see nothing of it.
//
// Lifecycle contract: a receiver counts from its `OnEnable` to its `OnDisable`; of those counting,
// the one enabled last is on top and alone gets the key. The callback runs in the input phase of the
// frame (phase 1), in which `Input::GetKeyDown(KeyCode::Escape)` then stays false; it may destroy its
// own object (destruction is deferred) but must not block.
class BackKeyReceiver : public Component {
public:
    explicit BackKeyReceiver(std::function<void()> onBack) : _onBack(std::move(onBack)) {}

    // Hands the key to the top receiver; false, with nothing done, when none counts.
    static bool Deliver();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<BackKeyReceiver*> _enabled;
    std::function<void()> _onBack;
};

} // namespace host
