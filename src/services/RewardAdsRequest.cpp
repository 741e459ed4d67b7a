/*
 * Connects one request to the shared rewarded-video slot. RequestAd registers handlers with the
 * slot and starts the load, ShowAd stores the reward callback, and the overrides let the base
 * class query, show and release the slot. The slot pointer and the listener id form a pair: both
 * are set after attaching and both are emptied when the ad is taken.
 */
#include "services/RewardAdsRequest.hpp"

#include "host/CompositeFormat.hpp"
#include "host/HostLog.hpp"
#include "platform/AdService.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/RewardedVideoSlot.hpp"

#include <utility>

RewardAdsRequest::RewardAdsRequest() : FullScreenAdRequest("RewardAdsRequest.ProcessWaitLoad") {}

void RewardAdsRequest::RequestAd(const std::string& adName, const std::string& adUnitId,
                                 const platform::AdRequest& adRequest) {
    platform::RewardedVideoSlot& slot = platform::PlatformServices::Ads().RewardedVideo();
    SetAdName(adName);
    // A repeated request on an attached object skips registration and only starts another load, so
    // its handlers are not registered twice.
    if (!IsAttached()) {
        platform::RewardedVideoEvents events;
        events.onLoaded = [this] {
            host::HostLog::Write("vantu HandleRewardBasedVideoLoaded event received " + AdName());
        };
        events.onFailedToLoad = [this](const std::string& message) {
            host::HostLog::Write("vantu HandleRewardBasedVideoFailedToLoad event received with message: " +
                                 message + " " + AdName());
            CloseAd();
        };
        events.onOpening = [this] {
            host::HostLog::Write("vantu HandleRewardBasedVideoOpened event received " + AdName());
        };
        events.onStarted = [this] {
            host::HostLog::Write("vantu HandleRewardBasedVideoStarted event received " + AdName());
        };
        events.onRewarded = [this](const platform::AdReward& reward) { OnRewarded(reward); };
        events.onClosed = [this] {
            host::HostLog::Write("vantu HandleRewardBasedVideoClosed event received " + AdName());
            CloseAd();
        };
        events.onLeavingApplication = [this] {
            host::HostLog::Write("vantu HandleRewardBasedVideoLeftApplication event received " + AdName());
        };
        // Attach runs before the mutex is taken, so the slot is not called with the lock held. The
        // pointer and id are then stored together under it.
        const int id = slot.Attach(std::move(events));
        std::lock_guard lock(_mutex);
        _rewardBasedVideo = &slot;
        _listenerId = id;
    }
    slot.LoadAd(adRequest, adUnitId);
}

void RewardAdsRequest::ShowAd(RewardCallback rewardCallback, OnClosed onClosed) {
    // The lambda captures the parameter by reference, so it is valid only while this call is
    // running.
    FullScreenAdRequest::ShowAd(std::move(onClosed), [&] { _rewardCallback = std::move(rewardCallback); });
}

void RewardAdsRequest::OnRewarded(const platform::AdReward& reward) {
    RewardCallback rewardCallback;
    {
        std::lock_guard lock(_mutex);
        // Moved out under the lock but called after it is released, so the callback may call back
        // into this request without deadlocking. The explicit null makes a second reward event
        // find nothing to call.
        rewardCallback = std::move(_rewardCallback);
        _rewardCallback = nullptr;
    }
    if (rewardCallback) {
        rewardCallback(reward);
    }
    host::HostLog::Write("vantu HandleRewardBasedVideoRewarded event received for " +
                         host::CompositeFormat::Argument(reward.amount).Text() + " " + reward.type + " " +
                         AdName());
}

bool RewardAdsRequest::IsAdLoaded() const {
    return _rewardBasedVideo->IsLoaded();
}

void RewardAdsRequest::ShowHeldAd() {
    _rewardBasedVideo->Show();
}

// Both members are emptied at once, while the returned function keeps copies and detaches when it
// is run. The slot must be held on entry, which is why TakeAll tests HoldsAd first.
FullScreenAdRequest::Release RewardAdsRequest::TakeClosedAd() {
    return [slot = std::exchange(_rewardBasedVideo, nullptr), id = std::exchange(_listenerId, 0)] {
        slot->Detach(id);
    };
}

FullScreenAdRequest::Release RewardAdsRequest::TakeAll() {
    _rewardCallback = nullptr;
    if (!HoldsAd()) {
        return nullptr;
    }
    return TakeClosedAd();
}
