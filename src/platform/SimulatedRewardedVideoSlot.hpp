#pragma once

#include "platform/FullScreenAdOverlay.hpp"
#include "platform/RewardedVideoSlot.hpp"
#include "platform/SimulatedAdUnit.hpp"

#include <memory>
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

    int Attach(RewardedVideoEvents events) override { return _unit.listeners().Attach(std::move(events)); }
    void Detach(int id) override { _unit.listeners().Detach(id); }
    void LoadAd(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return _loaded; }
    void Show() override;

    void Step(double deltaSeconds);

private:
    SimulatedAdUnit<RewardedVideoEvents> _unit;
    bool _loaded = false;
    std::unique_ptr<FullScreenAdOverlay> _overlay;
};

} // namespace platform
