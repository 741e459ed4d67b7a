/*
 * Supplies the interstitial's part of the shared show, wait and close sequence. `RequestAd`
 * creates the service object, connects its notifications and starts the load; both a failed load
 * and a close lead to `CloseAd`. The object then moves from `_interstitialAd` to `_closedAd`, and
 * the next update takes it from there and releases it. `_mutex` guards both pointers, and slow
 * work on the service object is returned as a step to run after the lock is released.
 */
#include "services/InterstitialAdsRequest.hpp"

#include "host/HostLog.hpp"
#include "platform/AdService.hpp"
#include "platform/InterstitialAd.hpp"
#include "platform/PlatformServices.hpp"

InterstitialAdsRequest::InterstitialAdsRequest()
    : FullScreenAdRequest("InterstitialAdsRequest.ProcessWaitLoad") {}

InterstitialAdsRequest::~InterstitialAdsRequest() = default;

void InterstitialAdsRequest::RequestAd(const std::string& adName, const std::string& adUnitId,
                                       const platform::AdRequest& adRequest) {
    std::unique_ptr<platform::InterstitialAd> ad =
        platform::PlatformServices::Ads().CreateInterstitial(adUnitId);
    // Taken before ownership moves into the member, so the calls below can reach the object
    // without holding `_mutex`.
    platform::InterstitialAd* service = ad.get();
    SetAdName(adName);
    {
        // Stored before the events are set and the load starts, so that an early failure finds an
        // advertisement to give up. The lock ends with this block because setting handlers can
        // wait for a notification that itself needs `_mutex`.
        std::lock_guard lock(_mutex);
        _interstitialAd = std::move(ad);
    }
    platform::AdEvents events;
    events.onLoaded = [this] { host::HostLog::Write("vantu HandleAdLoaded event received " + AdName()); };
    events.onFailedToLoad = [this](const std::string& message) {
        // A failed load is closed like a shown advertisement, so a later show finds nothing held
        // and reports false.
        CloseAd();
        host::HostLog::Write("vantu HandleFailedToReceiveAd event received with message: " + message + " -" +
                             AdName());
    };
    events.onOpening = [this] { host::HostLog::Write("vantu HandleAdOpened event received -" + AdName()); };
    events.onClosed = [this] {
        CloseAd();
        host::HostLog::Write("vantu HandleAdClosed event received -" + AdName());
    };
    events.onLeavingApplication = [this] {
        host::HostLog::Write("vantu HandleAdLeavingApplication event received -" + AdName());
    };
    service->SetEvents(std::move(events));
    service->LoadAd(adRequest);
}

void InterstitialAdsRequest::ShowAd(OnClosed onClosed) {
    FullScreenAdRequest::ShowAd(std::move(onClosed), [] {});
}

// Needs an advertisement to be held: the pointer is not checked here, so `HoldsAd` has to be true
// under the same lock.
bool InterstitialAdsRequest::IsAdLoaded() const {
    return _interstitialAd->IsLoaded();
}

void InterstitialAdsRequest::ShowHeldAd() {
    _interstitialAd->Show();
}

FullScreenAdRequest::Release InterstitialAdsRequest::TakeClosedAd() {
    // Leaves `_interstitialAd` null, which is what makes `HoldsAd` false from here on. Ownership
    // stays in the holder, as the returned step carries only a plain pointer.
    _closedAd = std::move(_interstitialAd);
    // Detaches the handlers; the object itself is released by the main loop (`TakeForUpdate`).
    return [ad = _closedAd.get()] { ad->Destroy(); };
}

FullScreenAdRequest::Release InterstitialAdsRequest::TakeForUpdate() {
    if (!_closedAd) {
        return nullptr;
    }
    // `std::function` needs a copyable callable and a `unique_ptr` capture is not, hence the
    // `shared_ptr`. The move empties `_closedAd`, so the following update finds nothing to
    // release.
    return [closed = std::shared_ptr<platform::InterstitialAd>(std::move(_closedAd))]() mutable {
        closed.reset();
    };
}

// Takes the advertisement at whichever stage it is, held or closed but not yet released. Either
// pointer may be null, and resetting it is then harmless.
FullScreenAdRequest::Release InterstitialAdsRequest::TakeAll() {
    // Destroying waits for a notification in progress.
    return [ad = std::shared_ptr<platform::InterstitialAd>(std::move(_interstitialAd)),
            closed = std::shared_ptr<platform::InterstitialAd>(std::move(_closedAd))]() mutable {
        ad.reset();
        closed.reset();
    };
}
