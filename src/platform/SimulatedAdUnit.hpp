#pragma once

#include "platform/ListenerRegistry.hpp"
#include "platform/SimulatedAdService.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// What every ad of the simulated service shares: its listeners, the notifications posted to them
// through the service's notification thread, and the round trip of a load. `Events` is `AdEvents` or
// `RewardedVideoEvents`; both name their load outcomes `onLoaded` and `onFailedToLoad`.
//
// Lifecycle contract: owned by one ad, which calls everything on the main loop except the listener
// registry's operations, which are safe from any thread. A queued notification holds the registry,
// not the ad, so it may outlive the ad; once the registry is cleared it reaches no listener.
template <typename Events> class SimulatedAdUnit {
public:
    explicit SimulatedAdUnit(SimulatedAdService& service) : _service(service) {}

    ListenerRegistry<Events>& listeners() { return *_listeners; }
    SimulatedAdService& service() { return _service; }

    // Queues `deliver(events)` for every listener, on the notification thread.
    void Post(std::function<void(const Events&)> deliver) {
        _service.notifications().Post(
            [listeners = _listeners, deliver = std::move(deliver)] { listeners->Deliver(deliver); });
    }

    // Starts a load of `adUnitId`; the answer, good or bad, comes after the service's round trip.
    void BeginLoad(const std::string& adUnitId) {
        _loadFailure = SimulatedAdService::LoadFailure(adUnitId);
        _loading = true;
        _loadLeft = _service.settings().loadDelaySeconds;
        _service.EnsureStepping();
    }

    void CancelLoad() { _loading = false; }

    // Counts a load in progress down; when it comes due, posts its outcome. True when a load has just
    // succeeded.
    bool StepLoad(double deltaSeconds) {
        if (!_loading) {
            return false;
        }
        _loadLeft -= deltaSeconds;
        if (_loadLeft > EPSILON) {
            return false;
        }
        _loading = false;
        if (_loadFailure) {
            Post([message = *_loadFailure](const Events& events) {
                if (events.onFailedToLoad) {
                    events.onFailedToLoad(message);
                }
            });
            return false;
        }
        Post([](const Events& events) {
            if (events.onLoaded) {
                events.onLoaded();
            }
        });
        return true;
    }

private:
    // Frame deltas are sums of floats: a load due within this margin counts as due.
    static constexpr double EPSILON = 1e-6;

    SimulatedAdService& _service;
    std::shared_ptr<ListenerRegistry<Events>> _listeners = std::make_shared<ListenerRegistry<Events>>();
    bool _loading = false;
    double _loadLeft = 0.0;
    // Why the load in progress will fail, when it will.
    std::optional<std::string> _loadFailure;
};

} // namespace platform
