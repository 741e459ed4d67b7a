#pragma once

#include "host/Component.hpp"
#include "platform/AdTypes.hpp"

#include <memory>
#include <string>

namespace platform {
class BannerView;
}

// The holder of one banner placement, on its own scene object "BannerAdsObject_<placement>". It keeps
// the size and anchor the banner is requested with, and the advertising service's view while one
// exists.
//
// Lifecycle contract: made by the advertising controller on the first request of its placement and
// kept for the process (it survives scene changes). Main loop only; the view's notifications only log,
// so nothing here is shared with the notification thread. Destroying the holder destroys its view.
class BannerAdsObject : public host::Component {
public:
    BannerAdsObject();
    ~BannerAdsObject() override;

    void SetAd(platform::AdSize adSize, platform::AdPosition adPosition);
    // A new view for the unit, size and anchor, loaded with `adRequest`. A view still there from an
    // earlier request is destroyed first, so that no banner is left on screen out of reach.
    void RequestAd(const std::string& adName, const std::string& adUnitId,
                   const platform::AdRequest& adRequest);
    // Each does nothing while there is no view.
    void DestroyAd();
    void HideAd();
    void ShowAd();

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<platform::BannerView> _bannerView;
    platform::AdSize _adSize = platform::AdSize::Banner();
    platform::AdPosition _adPosition = platform::AdPosition::BOTTOM_LEFT;
};
