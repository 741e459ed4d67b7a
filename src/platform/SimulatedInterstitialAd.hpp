#pragma once

#include "platform/FullScreenAdOverlay.hpp"
#include "platform/InterstitialAd.hpp"
#include "platform/ListenerRegistry.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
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
    void Post(std::function<void(const AdEvents&)> deliver);

    SimulatedAdService& _service;
    std::string _adUnitId;
    std::shared_ptr<ListenerRegistry<AdEvents>> _listeners = std::make_shared<ListenerRegistry<AdEvents>>();
    bool _loading = false;
    bool _loaded = false;
    // Set by `Destroy` from any thread; the main loop's step then takes the ad down.
    std::atomic<bool> _destroyed{false};
    double _loadLeft = 0.0;
    // Why the load in progress will fail, when it will.
    std::optional<std::string> _loadFailure;
    std::unique_ptr<FullScreenAdOverlay> _overlay;
};

} // namespace platform
