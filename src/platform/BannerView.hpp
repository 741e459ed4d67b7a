#pragma once

#include "platform/AdTypes.hpp"

namespace platform {

// One banner of the advertising service, created for a unit, a size and an anchor.
//
// Lifecycle: set the handlers, then `LoadAd`; a loaded banner shows at once unless hidden. `Destroy`
// removes it from the screen and detaches the handlers: once it returns no handler runs any more. The
// destructor destroys. All calls are made on the main loop.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void SetEvents(AdEvents events) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

} // namespace platform
