#pragma once

#include "platform/AdTypes.hpp"

#include <functional>
#include <map>
#include <string>

class InterstitialAdsRequest;
class RewardAdsRequest;

// Keeps the pending interstitial and rewarded-video requests by placement: an entry means a request
// for the placement was loaded and not shown yet. A show hands the request its callbacks and takes the
// entry out, so every show needs a load before it. Main loop only.
class InterstitialAdFactory {
public:
    using OnClosed = std::function<void(bool)>;
    using RewardCallback = std::function<void(const platform::AdReward&)>;

    void RequestLoadInterstitialAd(const std::string& adName, const std::string& adUnitId,
                                   const platform::AdRequest& adRequest);
    void ShowLoadInterstitialAd(const std::string& adName, OnClosed onClosed);
    void RequestLoadRewardAd(const std::string& adName, const std::string& adUnitId,
                             const platform::AdRequest& adRequest);
    void ShowLoadRewardAd(const std::string& adName, RewardCallback rewardCallback, OnClosed onClosed);

    bool HasInterstitialRequest(const std::string& adName) const {
        return _interstitialAdsDic.contains(adName);
    }
    bool HasRewardRequest(const std::string& adName) const { return _rewardAdsDic.contains(adName); }

private:
    // The holders are scene objects that survive scene changes; the map only points at them.
    std::map<std::string, InterstitialAdsRequest*> _interstitialAdsDic;
    std::map<std::string, RewardAdsRequest*> _rewardAdsDic;
};
