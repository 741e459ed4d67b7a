#include "services/InterstitialAdsRequest.hpp"

#include "content/CommonConstants.hpp"
#include "host/HostLog.hpp"
#include "host/Object.hpp"
#include "platform/AdService.hpp"
#include "platform/InterstitialAd.hpp"
#include "platform/PlatformServices.hpp"

InterstitialAdsRequest::InterstitialAdsRequest() = default;

InterstitialAdsRequest::~InterstitialAdsRequest() = default;

void InterstitialAdsRequest::RequestAd(const std::string& adName, const std::string& adUnitId,
                                       const platform::AdRequest& adRequest) {
    std::unique_ptr<platform::InterstitialAd> ad =
        platform::PlatformServices::Ads().CreateInterstitial(adUnitId);
    platform::InterstitialAd* service = ad.get();
    {
        std::lock_guard lock(_mutex);
        _adName = adName;
        _interstitialAd = std::move(ad);
    }
    platform::AdEvents events;
    events.onLoaded = [this] { host::HostLog::Write("vantu HandleAdLoaded event received " + AdName()); };
    events.onFailedToLoad = [this](const std::string& message) {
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
    // Not under the lock: a notification being delivered holds the service's lock and waits for ours.
    service->SetEvents(std::move(events));
    service->LoadAd(adRequest);
}

void InterstitialAdsRequest::ShowAd(OnClosed onClosed) {
    std::unique_lock lock(_mutex);
    if (!_interstitialAd) {
        lock.unlock();
        if (onClosed) {
            onClosed(false);
        }
        return;
    }
    _onClosed = std::move(onClosed);
    if (_interstitialAd->IsLoaded()) {
        _interstitialAd->Show();
        return;
    }
    lock.unlock();
    StartCoroutine(ProcessWaitLoad(), "InterstitialAdsRequest.ProcessWaitLoad");
}

host::Routine InterstitialAdsRequest::ProcessWaitLoad() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (!_interstitialAd) {
                co_return;
            }
            if (_interstitialAd->IsLoaded()) {
                _interstitialAd->Show();
                co_return;
            }
        }
        co_await content::CommonConstants::WaitLoopSeconds;
    }
}

void InterstitialAdsRequest::CloseAd() {
    OnClosed onClosed;
    platform::InterstitialAd* ad = nullptr;
    {
        std::lock_guard lock(_mutex);
        onClosed = std::move(_onClosed);
        _onClosed = nullptr;
        if (_interstitialAd) {
            _closedAd = std::move(_interstitialAd);
            ad = _closedAd.get();
        }
    }
    if (onClosed) {
        onClosed(true);
    }
    // Detaches the handlers; the object itself is released by the main loop (`Update`).
    if (ad) {
        ad->Destroy();
    }
}

void InterstitialAdsRequest::MarkShown() {
    std::lock_guard lock(_mutex);
    _shown = true;
}

bool InterstitialAdsRequest::HasAd() const {
    std::lock_guard lock(_mutex);
    return _interstitialAd != nullptr;
}

std::string InterstitialAdsRequest::AdName() const {
    std::lock_guard lock(_mutex);
    return _adName;
}

void InterstitialAdsRequest::Update() {
    std::unique_ptr<platform::InterstitialAd> closed;
    bool spent = false;
    {
        std::lock_guard lock(_mutex);
        closed = std::move(_closedAd);
        spent = _shown && !_interstitialAd;
    }
    closed.reset();
    if (spent) {
        host::Object::Destroy(gameObject());
    }
}

void InterstitialAdsRequest::OnDestroy() {
    std::unique_ptr<platform::InterstitialAd> ad;
    std::unique_ptr<platform::InterstitialAd> closed;
    {
        std::lock_guard lock(_mutex);
        ad = std::move(_interstitialAd);
        closed = std::move(_closedAd);
        _onClosed = nullptr;
    }
    // Outside the lock: destroying waits for a notification in progress, which may want the lock.
    ad.reset();
    closed.reset();
}
