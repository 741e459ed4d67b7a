#include "services/RewardAdsRequest.hpp"

#include "content/CommonConstants.hpp"
#include "host/CompositeFormat.hpp"
#include "host/HostLog.hpp"
#include "host/Object.hpp"
#include "platform/AdService.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/RewardedVideoSlot.hpp"

void RewardAdsRequest::RequestAd(const std::string& adName, const std::string& adUnitId,
                                 const platform::AdRequest& adRequest) {
    platform::RewardedVideoSlot& slot = platform::PlatformServices::Ads().RewardedVideo();
    {
        std::lock_guard lock(_mutex);
        _adName = adName;
    }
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
        // Not under the lock: a notification being delivered holds the slot's lock and waits for ours.
        const int id = slot.Attach(std::move(events));
        std::lock_guard lock(_mutex);
        _rewardBasedVideo = &slot;
        _listenerId = id;
    }
    slot.LoadAd(adRequest, adUnitId);
}

void RewardAdsRequest::ShowAd(RewardCallback rewardCallback, OnClosed onClosed) {
    std::unique_lock lock(_mutex);
    if (!_rewardBasedVideo) {
        lock.unlock();
        if (onClosed) {
            onClosed(false);
        }
        return;
    }
    _rewardCallback = std::move(rewardCallback);
    _onClosed = std::move(onClosed);
    if (_rewardBasedVideo->IsLoaded()) {
        _rewardBasedVideo->Show();
        return;
    }
    lock.unlock();
    StartCoroutine(ProcessWaitLoad(), "RewardAdsRequest.ProcessWaitLoad");
}

host::Routine RewardAdsRequest::ProcessWaitLoad() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (!_rewardBasedVideo) {
                co_return;
            }
            if (_rewardBasedVideo->IsLoaded()) {
                _rewardBasedVideo->Show();
                co_return;
            }
        }
        co_await content::CommonConstants::WaitLoopSeconds;
    }
}

void RewardAdsRequest::OnRewarded(const platform::AdReward& reward) {
    RewardCallback rewardCallback;
    {
        std::lock_guard lock(_mutex);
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

void RewardAdsRequest::CloseAd() {
    OnClosed onClosed;
    platform::RewardedVideoSlot* slot = nullptr;
    int id = 0;
    {
        std::lock_guard lock(_mutex);
        onClosed = std::move(_onClosed);
        _onClosed = nullptr;
        slot = std::exchange(_rewardBasedVideo, nullptr);
        id = std::exchange(_listenerId, 0);
    }
    if (onClosed) {
        onClosed(true);
    }
    if (slot) {
        slot->Detach(id);
    }
}

void RewardAdsRequest::MarkShown() {
    std::lock_guard lock(_mutex);
    _shown = true;
}

bool RewardAdsRequest::IsAttached() const {
    std::lock_guard lock(_mutex);
    return _rewardBasedVideo != nullptr;
}

std::string RewardAdsRequest::AdName() const {
    std::lock_guard lock(_mutex);
    return _adName;
}

void RewardAdsRequest::Update() {
    bool spent = false;
    {
        std::lock_guard lock(_mutex);
        spent = _shown && !_rewardBasedVideo;
    }
    if (spent) {
        host::Object::Destroy(gameObject());
    }
}

void RewardAdsRequest::OnDestroy() {
    platform::RewardedVideoSlot* slot = nullptr;
    int id = 0;
    {
        std::lock_guard lock(_mutex);
        slot = std::exchange(_rewardBasedVideo, nullptr);
        id = std::exchange(_listenerId, 0);
        _onClosed = nullptr;
        _rewardCallback = nullptr;
    }
    // Outside the lock: detaching waits for a notification in progress, which may want the lock.
    if (slot) {
        slot->Detach(id);
    }
}
