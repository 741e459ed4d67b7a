#pragma once

#include "host/Component.hpp"
#include "host/Routine.hpp"
#include "platform/AdTypes.hpp"

#include <functional>
#include <mutex>
#include <string>

namespace platform {
class RewardedVideoSlot;
}

// One load of one rewarded-video placement, on its own scene object "RewardAdsRequest_<placement>".
// The advertising service has one rewarded-video slot; every request attaches its own handlers to it
// and so hears every notification of the slot, whichever placement caused it: a video closing closes
// every attached request.
//
// Lifecycle contract: made and asked to `RequestAd` by the factory, shown at most once through
// `ShowAd`, closed (`CloseAd`) by the slot's closed or failed notification, which detaches it.
// `onClosed` is called exactly once per `ShowAd` (false at once when no longer attached), and the
// reward callback at most once, only when the reward was earned. Notifications arrive on the service's
// thread: they and the main loop meet only under `_mutex`, and neither calls out (the callers'
// callbacks, the slot) while holding it. Once shown and closed the holder destroys its own object.
class RewardAdsRequest : public host::Component {
public:
    using OnClosed = std::function<void(bool)>;
    using RewardCallback = std::function<void(const platform::AdReward&)>;

    void RequestAd(const std::string& adName, const std::string& adUnitId,
                   const platform::AdRequest& adRequest);
    void ShowAd(RewardCallback rewardCallback, OnClosed onClosed);
    void CloseAd();

    // Told by the factory when it hands the request its show.
    void MarkShown();
    bool IsAttached() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    host::Routine ProcessWaitLoad();
    std::string AdName() const;
    void OnRewarded(const platform::AdReward& reward);

    mutable std::mutex _mutex;
    std::string _adName;
    platform::RewardedVideoSlot* _rewardBasedVideo = nullptr;
    int _listenerId = 0;
    OnClosed _onClosed;
    RewardCallback _rewardCallback;
    bool _shown = false;
};
