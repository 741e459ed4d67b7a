#pragma once

#include "platform/FullScreenAdOverlay.hpp"
#include "platform/ListenerRegistry.hpp"
#include "platform/RewardedVideoSlot.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class SimulatedAdService;

// The simulated service's one rewarded-video slot, shown as the "RewardedVideoAd" overlay. A new load
// replaces whatever the slot held. The reward is granted when the countdown runs out; closing before
// grants nothing.
class SimulatedRewardedVideoSlot final : public RewardedVideoSlot {
public:
    explicit SimulatedRewardedVideoSlot(SimulatedAdService& service);
    // Detaches every listener, so that nothing still queued reaches them.
    ~SimulatedRewardedVideoSlot() override;
    SimulatedRewardedVideoSlot(const SimulatedRewardedVideoSlot&) = delete;
    SimulatedRewardedVideoSlot& operator=(const SimulatedRewardedVideoSlot&) = delete;

    int Attach(RewardedVideoEvents events) override { return _listeners->Attach(std::move(events)); }
    void Detach(int id) override { _listeners->Detach(id); }
    void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return _loaded; }
    void Show() override;

    void Step(double deltaSeconds);

private:
    void Post(std::function<void(const RewardedVideoEvents&)> deliver);

    SimulatedAdService& _service;
    std::shared_ptr<ListenerRegistry<RewardedVideoEvents>> _listeners =
        std::make_shared<ListenerRegistry<RewardedVideoEvents>>();
    bool _loading = false;
    bool _loaded = false;
    double _loadLeft = 0.0;
    // Why the load in progress will fail, when it will.
    std::optional<std::string> _loadFailure;
    std::unique_ptr<FullScreenAdOverlay> _overlay;
};

} // namespace platform
