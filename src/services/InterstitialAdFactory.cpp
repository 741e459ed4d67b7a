/*
 * Pairs each load of a full-screen advertisement with at most one show. A load creates a holder on
 * its own lasting scene object and files it under the placement name; a show takes the holder out
 * of the map and passes it the callbacks, after which the holder looks after its own end.
 * Interstitials and rewarded videos follow the same steps in separate maps, so one name can be
 * pending in both.
 */
#include "services/InterstitialAdFactory.hpp"

#include "host/Debug.hpp"
#include "host/Object.hpp"
#include "services/InterstitialAdsRequest.hpp"
#include "services/RewardAdsRequest.hpp"

namespace {

constexpr const char* ALREADY_REQUESTED = "vantu 이미 요청한 광고가 존재합니다. ";
constexpr const char* NOT_REQUESTED = "vantu 요청한 광고가 존재하지 않습니다. ";

// The scene object owns the component; the returned pointer is only borrowed. Surviving scene
// changes lets a placement loaded in one scene be shown in another.
template <typename Request> Request* CreateHolder(const std::string& name) {
    host::Object* object = host::Object::Create(name);
    host::Object::DontDestroyOnLoad(object);
    return object->AddComponent<Request>();
}

} // namespace

void InterstitialAdFactory::RequestLoadInterstitialAd(const std::string& adName, const std::string& adUnitId,
                                                      const platform::AdRequest& adRequest) {
    // A repeated load keeps the first request. The entry stays even if that load failed, until a
    // show takes it out and reports false; only then can the placement be loaded again.
    if (_interstitialAdsDic.contains(adName)) {
        host::Debug::LogWarning(ALREADY_REQUESTED + adName);
        return;
    }
    auto* request = CreateHolder<InterstitialAdsRequest>("interstitialAdsRequest_" + adName);
    request->RequestAd(adName, adUnitId, adRequest);
    _interstitialAdsDic.emplace(adName, request);
}

void InterstitialAdFactory::ShowLoadInterstitialAd(const std::string& adName, OnClosed onClosed) {
    const auto found = _interstitialAdsDic.find(adName);
    if (found == _interstitialAdsDic.end()) {
        if (onClosed) {
            onClosed(false);
        }
        host::Debug::LogWarning(NOT_REQUESTED + adName);
        return;
    }
    InterstitialAdsRequest* request = found->second;
    // Erased before the show because `onClosed` can run inside `ShowAd`, when the advertisement is
    // no longer held. A callback that loads the same placement again then finds the name free. The
    // pointer is copied out first, as erasing invalidates `found`.
    _interstitialAdsDic.erase(found);
    // Marked before the show, so that a close arriving at any moment after it finds the holder
    // ready to end itself.
    request->MarkShown();
    request->ShowAd(std::move(onClosed));
}

void InterstitialAdFactory::RequestLoadRewardAd(const std::string& adName, const std::string& adUnitId,
                                                const platform::AdRequest& adRequest) {
    if (_rewardAdsDic.contains(adName)) {
        host::Debug::LogWarning(ALREADY_REQUESTED + adName);
        return;
    }
    auto* request = CreateHolder<RewardAdsRequest>("RewardAdsRequest_" + adName);
    request->RequestAd(adName, adUnitId, adRequest);
    _rewardAdsDic.emplace(adName, request);
}

void InterstitialAdFactory::ShowLoadRewardAd(const std::string& adName, RewardCallback rewardCallback,
                                             OnClosed onClosed) {
    const auto found = _rewardAdsDic.find(adName);
    if (found == _rewardAdsDic.end()) {
        // With nothing pending, only `onClosed` hears of it; the reward callback is dropped
        // without being called.
        if (onClosed) {
            onClosed(false);
        }
        host::Debug::LogWarning(NOT_REQUESTED + adName);
        return;
    }
    RewardAdsRequest* request = found->second;
    _rewardAdsDic.erase(found);
    request->MarkShown();
    request->ShowAd(std::move(rewardCallback), std::move(onClosed));
}
