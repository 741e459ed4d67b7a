#pragma once

#include "host/PointerReceiver.hpp"
#include "host/Vector2.hpp"

#include <functional>
#include <vector>

// Hands a pointer down on its object (or on a child graphic without a receiver of its own) to the
// listeners added here, with the screen position, so that a plain picture can take touches without a
// receiver class of its own.
//
// Lifecycle contract: listeners run in the input phase, in the order they were added, only while the
// component is active and enabled. A listener must not remove listeners; it may do anything else.
class PointerDownTrigger : public host::PointerReceiver {
public:
    using Listener = std::function<void(host::Vector2 screenPosition)>;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }

    void OnPointerDown(host::Vector2 screenPosition) override;

private:
    std::vector<Listener> _listeners;
};
