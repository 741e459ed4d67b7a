#pragma once

#include "host/PointerReceiver.hpp"

#include <functional>
#include <vector>

namespace host {

// A clickable element: a pointer down and a pointer up on the same button make a click, which runs
// the listeners in the order they were added, while the button is interactable (and no canvas group
// above it turns interaction off). Usually paired with an `Image` on the same object as its raycast
// target.
class Button : public PointerReceiver {
public:
    using Listener = std::function<void()>;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable itself and under no canvas group that turns interaction off.
    bool IsInteractable() const;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    // Runs the listeners as a click would (the script driver uses it); refused when not interactable
    // or not active.
    bool Click();

    void OnPointerClick(Vector2 screenPosition) override;

private:
    bool _interactable = true;
    std::vector<Listener> _listeners;
};

} // namespace host
