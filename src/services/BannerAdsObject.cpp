/*
 * Owns at most one banner view and replaces it on each request. `SetAd` stores the size and
 * anchor, `RequestAd` builds and loads a view from them, and the remaining calls act on that view
 * while it exists.
 */
#include "services/BannerAdsObject.hpp"

#include "host/HostLog.hpp"
#include "platform/AdService.hpp"
#include "platform/BannerView.hpp"
#include "platform/PlatformServices.hpp"

// Constructor and destructor are defined here because the unique_ptr needs the complete
// `BannerView` type, which the header only declares.
BannerAdsObject::BannerAdsObject() = default;

BannerAdsObject::~BannerAdsObject() = default;

// Takes effect with the next `RequestAd`; a view that already exists keeps its size and anchor.
void BannerAdsObject::SetAd(platform::AdSize adSize, platform::AdPosition adPosition) {
    _adSize = adSize;
    _adPosition = adPosition;
}

void BannerAdsObject::RequestAd(const std::string& adName, const std::string& adUnitId,
                                const platform::AdRequest& adRequest) {
    (void)adName;
    DestroyAd();
    _bannerView = platform::PlatformServices::Ads().CreateBanner(adUnitId, _adSize, _adPosition);
    // The notifications arrive on the service's thread and go straight to the host log.
    platform::AdEvents events;
    // The handlers capture nothing, so they do not depend on this holder still existing.
    events.onLoaded = [] { host::HostLog::Write("vantu HandleAdLoaded event received"); };
    events.onFailedToLoad = [](const std::string& message) {
        host::HostLog::Write("vantu HandleFailedToReceiveAd event received with message: " + message);
    };
    events.onOpening = [] { host::HostLog::Write("vantu HandleAdOpened event received"); };
    events.onClosed = [] { host::HostLog::Write("vantu HandleAdClosed event received"); };
    events.onLeavingApplication = [] {
        host::HostLog::Write("vantu HandleAdLeavingApplication event received");
    };
    // The handlers are set before loading starts, so that no early notification is missed.
    _bannerView->SetEvents(std::move(events));
    _bannerView->LoadAd(adRequest);
}

void BannerAdsObject::DestroyAd() {
    if (_bannerView) {
        _bannerView->Destroy();
        // The empty pointer is what turns later hide, show and destroy calls into no-ops.
        _bannerView.reset();
    }
}

void BannerAdsObject::HideAd() {
    if (_bannerView) {
        _bannerView->Hide();
    }
}

void BannerAdsObject::ShowAd() {
    if (_bannerView) {
        _bannerView->Show();
    }
}

void BannerAdsObject::OnDestroy() {
    DestroyAd();
}
