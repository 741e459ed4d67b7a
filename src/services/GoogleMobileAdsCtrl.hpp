#pragma once

#include "host/Component.hpp"
#include "platform/AdTypes.hpp"
#include "services/AdmobAdType.hpp"
#include "services/InterstitialAdFactory.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

class AdmobData;
class BannerAdsObject;

// The game's layer over the advertising service. Every advertisement is addressed by a placement
// name, mapped to the service's unit through the advertising catalogue (or to the service's test
// units in development builds). Callers load a placement early and show it later, and learn through
// `onClosed` when the advertisement is over (see `InterstitialAdsRequest`, `RewardAdsRequest`).
//
// Lifecycle contract: added to the facade's object and `Init` once by the facade's start-up; every
// other call comes later, on the main loop, through the facade.
class GoogleMobileAdsCtrl : public host::Component {
public:
    using OnClosed = InterstitialAdFactory::OnClosed;
    using RewardCallback = InterstitialAdFactory::RewardCallback;

    static constexpr const char* DATA_PATH = "Data/Admob/AdmobData";
    static constexpr const char* TEST_UNIT_ID_BANNER = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* TEST_UNIT_ID_INTERSTITIAL = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* TEST_UNIT_ID_INTERSTITIAL_VIDEO = "ca-app-pub-3940256099942544/8691691433";
    static constexpr const char* TEST_UNIT_ID_REWARD_VIDEO = "ca-app-pub-3940256099942544/5224354917";

    GoogleMobileAdsCtrl();
    ~GoogleMobileAdsCtrl() override;

    void Init(std::shared_ptr<const AdmobData> admobData);

    std::string GetAdUnitId(AdmobAdType admobAdType, const std::string& adName) const;
    platform::AdRequest GetAdRequest() const;

    void RequestBanner(const std::string& adName, platform::AdSize adSize, platform::AdPosition adPosition);
    void RemoveBanner(const std::string& adName);
    void HideBanner(const std::string& adName);
    void ShowBanner(const std::string& adName);

    void LoadInterstitialAd(const std::string& adName);
    void ShowInterstitialAd(const std::string& adName, OnClosed onClosed);
    void LoadRewardVideoAd(const std::string& adName);
    void ShowRewardVideoAd(const std::string& adName, RewardCallback rewardCallback, OnClosed onClosed);

    const InterstitialAdFactory* interstitialAdFactory() const { return _interstitialAdFactory.get(); }

private:
    BannerAdsObject* FindBanner(const std::string& adName) const;

    std::shared_ptr<const AdmobData> _admobData;
    std::unique_ptr<InterstitialAdFactory> _interstitialAdFactory;
    // The holders are scene objects that survive scene changes; entries are never removed.
    std::map<std::string, BannerAdsObject*> _bannerAdsObjectDic;
};
