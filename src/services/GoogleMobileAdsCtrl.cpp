/*
 * Resolves placement names to ad units and routes each call to the object that carries it out.
 * `Init` has to come first, since it stores the catalogue and makes the factory that the
 * full-screen calls use. A banner request makes one holder per placement and reuses it afterwards,
 * while remove, hide and show do nothing for a placement without a holder. For interstitials and
 * rewarded videos the unit and test devices are settled at load time, so a show passes on only the
 * name and the callbacks.
 */
#include "services/GoogleMobileAdsCtrl.hpp"

#include "buildinfo/BuildManager.hpp"
#include "host/Object.hpp"
#include "platform/AdService.hpp"
#include "platform/PlatformServices.hpp"
#include "services/AdmobData.hpp"
#include "services/BannerAdsObject.hpp"

#include <cassert>

GoogleMobileAdsCtrl::GoogleMobileAdsCtrl() = default;

GoogleMobileAdsCtrl::~GoogleMobileAdsCtrl() = default;

void GoogleMobileAdsCtrl::Init(std::shared_ptr<const AdmobData> admobData) {
    _admobData = std::move(admobData);
    _interstitialAdFactory = std::make_unique<InterstitialAdFactory>();
    // A null catalogue is accepted: the service still starts, with an empty application id, and
    // `GetAdUnitId` then returns an empty unit for every placement.
    platform::PlatformServices::Ads().Initialize(_admobData ? _admobData->AppId() : std::string());
}

std::string GoogleMobileAdsCtrl::GetAdUnitId(AdmobAdType admobAdType, const std::string& adName) const {
    if (!_admobData) {
        return {};
    }
    // Development builds ignore `adName`, so even a placement absent from the catalogue gets the
    // test unit of its kind. The catalogue itself must still be set, because the null check above
    // comes first.
    if (BuildManager::Instance()->IsDevBuild()) {
        switch (admobAdType) {
        case AdmobAdType::BANNER:
            return TEST_UNIT_ID_BANNER;
        case AdmobAdType::INTERSTITIAL:
            return TEST_UNIT_ID_INTERSTITIAL;
        case AdmobAdType::INTERSTITIAL_VIDEO:
            return TEST_UNIT_ID_INTERSTITIAL_VIDEO;
        case AdmobAdType::REWARD:
            return TEST_UNIT_ID_REWARD_VIDEO;
        }
    }
    // Each kind has to set `list` in the switch below; a new `AdmobAdType` without a case there
    // would leave it null for the loop that dereferences it.
    const std::vector<AdmobAdUnitIdInfo>* list = nullptr;
    switch (admobAdType) {
    case AdmobAdType::BANNER:
        list = &_admobData->BannerAdInfo();
        break;
    case AdmobAdType::INTERSTITIAL:
        list = &_admobData->InterstitialAdInfo();
        break;
    case AdmobAdType::INTERSTITIAL_VIDEO:
        list = &_admobData->InterstitialVideoAdInfo();
        break;
    case AdmobAdType::REWARD:
        list = &_admobData->RewardAdInfo();
        break;
    }
    // The first match wins: if two entries of one kind share a name, the second is never reached.
    for (const AdmobAdUnitIdInfo& info : *list) {
        if (info.AdName() == adName) {
            return info.AdUnitId();
        }
    }
    // Passed on as it is: the service then reports the load as failed.
    return {};
}

platform::AdRequest GoogleMobileAdsCtrl::GetAdRequest() const {
    platform::AdRequest request;
    if (_admobData) {
        // Test devices are added in every build, not just development ones.
        for (const admobTestUserInfo& device : _admobData->TestUserInfos()) {
            request.testDevices.push_back(device.DeviceId());
        }
    }
    return request;
}

BannerAdsObject* GoogleMobileAdsCtrl::FindBanner(const std::string& adName) const {
    const auto found = _bannerAdsObjectDic.find(adName);
    return found == _bannerAdsObjectDic.end() ? nullptr : found->second;
}

void GoogleMobileAdsCtrl::RequestBanner(const std::string& adName, platform::AdSize adSize,
                                        platform::AdPosition adPosition) {
    BannerAdsObject* banner = FindBanner(adName);
    if (!banner) {
        host::Object* object = host::Object::Create("BannerAdsObject_" + adName);
        // `_bannerAdsObjectDic` keeps a plain pointer to the holder, which would dangle if a scene
        // change destroyed the object.
        host::Object::DontDestroyOnLoad(object);
        banner = object->AddComponent<BannerAdsObject>();
        _bannerAdsObjectDic.emplace(adName, banner);
    }
    // Runs for new and reused holders alike: requesting "home" twice keeps one object,
    // "BannerAdsObject_home", and gives it the second call's size and position before the new
    // request.
    banner->SetAd(adSize, adPosition);
    banner->RequestAd(adName, GetAdUnitId(AdmobAdType::BANNER, adName), GetAdRequest());
}

// The holder stays in the map after its advertisement is destroyed, so a later `RequestBanner` for
// the same name picks it up again.
void GoogleMobileAdsCtrl::RemoveBanner(const std::string& adName) {
    if (BannerAdsObject* banner = FindBanner(adName)) {
        banner->DestroyAd();
    }
}

void GoogleMobileAdsCtrl::HideBanner(const std::string& adName) {
    if (BannerAdsObject* banner = FindBanner(adName)) {
        banner->HideAd();
    }
}

void GoogleMobileAdsCtrl::ShowBanner(const std::string& adName) {
    if (BannerAdsObject* banner = FindBanner(adName)) {
        banner->ShowAd();
    }
}

void GoogleMobileAdsCtrl::LoadInterstitialAd(const std::string& adName) {
    // An assert is compiled out under NDEBUG; in every build it is `NetworkManager` that holds
    // calls back until this controller is attached.
    assert(_interstitialAdFactory && "the advertising controller is used before Init");
    _interstitialAdFactory->RequestLoadInterstitialAd(adName, GetAdUnitId(AdmobAdType::INTERSTITIAL, adName),
                                                      GetAdRequest());
}

void GoogleMobileAdsCtrl::ShowInterstitialAd(const std::string& adName, OnClosed onClosed) {
    assert(_interstitialAdFactory && "the advertising controller is used before Init");
    _interstitialAdFactory->ShowLoadInterstitialAd(adName, std::move(onClosed));
}

void GoogleMobileAdsCtrl::LoadRewardVideoAd(const std::string& adName) {
    assert(_interstitialAdFactory && "the advertising controller is used before Init");
    // Interstitials and rewarded videos have separate catalogue lists and factory maps, so one
    // name can be used for both kinds.
    _interstitialAdFactory->RequestLoadRewardAd(adName, GetAdUnitId(AdmobAdType::REWARD, adName),
                                                GetAdRequest());
}

void GoogleMobileAdsCtrl::ShowRewardVideoAd(const std::string& adName, RewardCallback rewardCallback,
                                            OnClosed onClosed) {
    assert(_interstitialAdFactory && "the advertising controller is used before Init");
    // `onClosed(true)` says only that the request is over; whatever the player earns must hang on
    // `rewardCallback`.
    _interstitialAdFactory->ShowLoadRewardAd(adName, std::move(rewardCallback), std::move(onClosed));
}
