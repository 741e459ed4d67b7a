#pragma once

#include "services/FullScreenAdRequest.hpp"

#include <memory>
#include <string>

namespace platform {
class InterstitialAd;
struct AdRequest;
} // namespace platform

// One load of one interstitial placement, on its own scene object "interstitialAdsRequest_<placement>".
//
// Lifecycle contract: that of `FullScreenAdRequest`; made and asked to `RequestAd` by the factory.
// Closing detaches the service object's handlers; the object itself is released on the main loop, in
// the update after it was closed.
class InterstitialAdsRequest : public FullScreenAdRequest {
public:
    InterstitialAdsRequest();
    ~InterstitialAdsRequest() override;

    void RequestAd(const std::string& adName, const std::string& adUnitId,
                   const platform::AdRequest& adRequest);
    void ShowAd(OnClosed onClosed);
    // Whether the interstitial is still held (not yet closed).
    bool HasAd() const { return IsHeld(); }

protected:
    bool HoldsAd() const override { return _interstitialAd != nullptr; }
    bool IsAdLoaded() const override;
    void ShowHeldAd() override;
    Release TakeClosedAd() override;
    Release TakeForUpdate() override;
    Release TakeAll() override;

private:
    std::unique_ptr<platform::InterstitialAd> _interstitialAd;
    // Closed but not yet released: released on the main loop.
    std::unique_ptr<platform::InterstitialAd> _closedAd;
};
