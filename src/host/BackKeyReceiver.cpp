#include "host/BackKeyReceiver.hpp"

#include "host/Object.hpp"

#include <algorithm>

namespace host {

bool BackKeyReceiver::Deliver() {
    // One already closed in this frame (its destruction is deferred) has answered: the key goes on.
    const auto top = std::find_if(_enabled.rbegin(), _enabled.rend(), [](const BackKeyReceiver* receiver) {
        return receiver->isActiveAndEnabled() && !receiver->gameObject()->IsDestroyed();
    });
    if (top == _enabled.rend()) {
        return false;
    }
    // A copy: the callback usually closes the receiver's overlay.
    const std::function<void()> onBack = (*top)->_onBack;
    if (onBack) {
        onBack();
    }
    return true;
}

void BackKeyReceiver::OnEnable() {
    _enabled.push_back(this);
}

void BackKeyReceiver::OnDisable() {
    _enabled.erase(std::remove(_enabled.begin(), _enabled.end(), this), _enabled.end());
}

} // namespace host
