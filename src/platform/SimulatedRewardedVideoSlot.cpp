/*
 * Simulates the single rewarded-video slot: LoadAd starts the delay, Step marks the slot ready,
 * and Show spends that load on an overlay which Step then drives. Notifications go through the
 * unit to every attached listener, with the reward and the closing posted by separate overlay
 * callbacks.
 */
#include "platform/SimulatedRewardedVideoSlot.hpp"

#include "host/Application.hpp"
#include "host/HostLog.hpp"
#include "platform/SimulatedAdService.hpp"

namespace platform {

SimulatedRewardedVideoSlot::SimulatedRewardedVideoSlot(SimulatedAdService& service) : _unit(service) {}

SimulatedRewardedVideoSlot::~SimulatedRewardedVideoSlot() {
    _unit.listeners().Clear();
}

void SimulatedRewardedVideoSlot::LoadAd(const AdRequest& request, const std::string& adUnitId) {
    (void)request;
    // Emptied at once, so a failed load leaves nothing to show. Calling again during a load
    // restarts the delay, and the earlier load never reports an outcome.
    _loaded = false;
    _unit.BeginLoad(adUnitId);
}

void SimulatedRewardedVideoSlot::Show() {
    if (!_loaded || _overlay || !host::Application::HasCurrent()) {
        host::HostLog::Write(host::LogLevel::WARNING,
                             "Simulated advertising service: no rewarded video is ready to show");
        return;
    }
    _loaded = false;
    // Copied into the callbacks, so that delivery on the notification thread does not read the
    // service's settings.
    const AdReward reward = _unit.service().settings().reward;
    _overlay = std::make_unique<FullScreenAdOverlay>(
        "RewardedVideoAd", "Rewarded video", _unit.service().settings().rewardedSeconds,
        [this, reward] {
            _unit.Post([reward](const RewardedVideoEvents& events) {
                if (events.onRewarded) {
                    events.onRewarded(reward);
                }
            });
        },
        [this] {
            _overlay.reset();
            _unit.Post([](const RewardedVideoEvents& events) {
                if (events.onClosed) {
                    events.onClosed();
                }
            });
        });
    _unit.Post([](const RewardedVideoEvents& events) {
        if (events.onOpening) {
            events.onOpening();
        }
    });
    _unit.Post([](const RewardedVideoEvents& events) {
        if (events.onStarted) {
            events.onStarted();
        }
    });
}

void SimulatedRewardedVideoSlot::Step(double deltaSeconds) {
    // With the default delay of 0.5 seconds and frames of 0.1, the load comes due on the fifth
    // step.
    if (_unit.StepLoad(deltaSeconds)) {
        _loaded = true;
    }
    if (_overlay) {
        _overlay->Step(deltaSeconds);
    }
}

} // namespace platform
