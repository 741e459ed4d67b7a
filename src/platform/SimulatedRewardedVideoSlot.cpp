#include "platform/SimulatedRewardedVideoSlot.hpp"

#include "host/Application.hpp"
#include "host/HostLog.hpp"
#include "platform/SimulatedAdService.hpp"

namespace platform {

namespace {

constexpr double EPSILON = 1e-6;

} // namespace

SimulatedRewardedVideoSlot::SimulatedRewardedVideoSlot(SimulatedAdService& service) : _service(service) {}

SimulatedRewardedVideoSlot::~SimulatedRewardedVideoSlot() {
    _listeners->Clear();
}

void SimulatedRewardedVideoSlot::Post(std::function<void(const RewardedVideoEvents&)> deliver) {
    _service.notifications().Post(
        [listeners = _listeners, deliver = std::move(deliver)] { listeners->Deliver(deliver); });
}

void SimulatedRewardedVideoSlot::LoadAd(const AdRequest& request, const std::string& adUnitId) {
    (void)request;
    _loaded = false;
    // The answer, good or bad, comes after the service's round trip.
    _loadFailure = SimulatedAdService::LoadFailure(adUnitId);
    _loading = true;
    _loadLeft = _service.settings().loadDelaySeconds;
    _service.EnsureStepping();
}

void SimulatedRewardedVideoSlot::Show() {
    if (!_loaded || _overlay || !host::Application::HasCurrent()) {
        host::HostLog::Write(host::LogLevel::WARNING,
                             "Simulated advertising service: no rewarded video is ready to show");
        return;
    }
    _loaded = false;
    const AdReward reward = _service.settings().reward;
    _overlay = std::make_unique<FullScreenAdOverlay>(
        "RewardedVideoAd", "Rewarded video", _service.settings().rewardedSeconds,
        [this, reward] {
            Post([reward](const RewardedVideoEvents& events) {
                if (events.onRewarded) {
                    events.onRewarded(reward);
                }
            });
        },
        [this] {
            _overlay.reset();
            Post([](const RewardedVideoEvents& events) {
                if (events.onClosed) {
                    events.onClosed();
                }
            });
        });
    Post([](const RewardedVideoEvents& events) {
        if (events.onOpening) {
            events.onOpening();
        }
    });
    Post([](const RewardedVideoEvents& events) {
        if (events.onStarted) {
            events.onStarted();
        }
    });
}

void SimulatedRewardedVideoSlot::Step(double deltaSeconds) {
    if (_loading) {
        _loadLeft -= deltaSeconds;
        if (_loadLeft <= EPSILON) {
            _loading = false;
            if (_loadFailure) {
                Post([message = *_loadFailure](const RewardedVideoEvents& events) {
                    if (events.onFailedToLoad) {
                        events.onFailedToLoad(message);
                    }
                });
            } else {
                _loaded = true;
                Post([](const RewardedVideoEvents& events) {
                    if (events.onLoaded) {
                        events.onLoaded();
                    }
                });
            }
        }
    }
    if (_overlay) {
        _overlay->Step(deltaSeconds);
    }
}

} // namespace platform
