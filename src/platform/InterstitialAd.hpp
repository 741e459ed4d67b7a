#pragma once

#include "platform/AdTypes.hpp"

namespace platform {

// One full-screen interstitial of the advertising service, created for a unit.
//
// Lifecycle: set the handlers, `LoadAd`, then `Show` once it reports loaded. `Destroy` detaches the
// handlers and discards the ad: once it returns no handler runs any more. `Destroy` may be called from
// any thread, from inside a handler too; every other call, and deleting the object, happen on the main
// loop. The destructor destroys.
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
