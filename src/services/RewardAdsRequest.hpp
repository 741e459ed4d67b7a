#pragma once

#include "platform/AdTypes.hpp"
#include "services/FullScreenAdRequest.hpp"

#include <functional>
#include <string>

namespace platform {
class RewardedVideoSlot;
}

// One load of one rewarded-video placement, on its own scene object "RewardAdsRequest_<placement>".
// The advertising service has one rewarded-video slot; every request attaches its own handlers to it
// and so hears every notification of the slot, whichever placement caused it: a video closing closes
// every attached request.
//
// Lifecycle contract: that of `FullScreenAdRequest`; made and asked to `RequestAd` by the factory.
// Closing detaches the request from the slot. The reward callback is called at most once, only when
// the reward was earned.
class RewardAdsRequest : public FullScreenAdRequest {
public:
    using RewardCallback = std::function<void(const platform::AdReward&)>;

    RewardAdsRequest();

    void RequestAd(const std::string& adName, const std::string& adUnitId,
                   const platform::AdRequest& adRequest);
    void ShowAd(RewardCallback rewardCallback, OnClosed onClosed);
    bool IsAttached() const { return IsHeld(); }

protected:
    bool HoldsAd() const override { return _rewardBasedVideo != nullptr; }
    bool IsAdLoaded() const override;
    void ShowHeldAd() override;
    Release TakeClosedAd() override;
    Release TakeAll() override;

private:
    void OnRewarded(const platform::AdReward& reward);

    platform::RewardedVideoSlot* _rewardBasedVideo = nullptr;
    int _listenerId = 0;
    RewardCallback _rewardCallback;
};
