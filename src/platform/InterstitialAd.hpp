#pragma once

#include "platform/AdTypes.hpp"

namespace platform {

// One full-screen interstitial of the advertising service, created for a unit.
//
// Lifecycle: set the handlers, `LoadAd`, then `Show` once it reports loaded. `Destroy` detaches the
// handlers and releases the ad: once it returns no handler runs any more; it may be called from inside
// a handler. The destructor destroys. All calls but `Destroy` are made on the main loop.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void SetEvents(AdEvents events) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

} // namespace platform
