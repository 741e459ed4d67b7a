#pragma once

#include "platform/AdTypes.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class BannerView;
class InterstitialAd;
class RewardedVideoSlot;

// The mobile advertising service: banners, interstitials and the one rewarded-video slot.
//
// Lifecycle: `Initialize` once with the application id before any ad is created. The objects it
// creates must not outlive it. Calls are made on the main loop; notifications may arrive on any thread
// (see `AdEvents`).
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual RewardedVideoSlot& RewardedVideo() = 0;
};

} // namespace platform
