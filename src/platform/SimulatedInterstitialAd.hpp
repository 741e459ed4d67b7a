#pragma once

#include "platform/FullScreenAdOverlay.hpp"
#include "platform/InterstitialAd.hpp"
#include "platform/SimulatedAdUnit.hpp"

#include <atomic>
#include <memory>
#include <string>

namespace platform {

class SimulatedAdService;

// An interstitial of the simulated advertising service, shown as the "InterstitialAd" overlay. One
// load serves one show.
class SimulatedInterstitialAd final : public InterstitialAd {
public:
    SimulatedInterstitialAd(SimulatedAdService& service, std::string adUnitId);
    ~SimulatedInterstitialAd() override;

    void SetEvents(AdEvents events) override;
    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return _loaded && !_destroyed; }
    void Show() override;
    void Destroy() override;

    void Step(double deltaSeconds);

private:
    SimulatedAdUnit<AdEvents> _unit;
    std::string _adUnitId;
    bool _loaded = false;
    // Set by `Destroy` from any thread; the main loop's step then takes the ad down.
    std::atomic<bool> _destroyed{false};
    std::unique_ptr<FullScreenAdOverlay> _overlay;
};

} // namespace platform
