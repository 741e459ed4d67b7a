#pragma once

#include "platform/AdTypes.hpp"

#include <string>

namespace platform {

// The advertising service's one rewarded-video slot. Every attached listener receives every
// notification of the slot, whichever load caused it.
//
// Lifecycle: the slot lives as long as its service. `Attach` returns an id for `Detach`; once `Detach`
// returns, that listener runs no more. `Detach` may be called from inside a handler (from any thread).
// `LoadAd`, `IsLoaded` and `Show` are called on the main loop.
class RewardedVideoSlot {
public:
    virtual ~RewardedVideoSlot() = default;

    virtual int Attach(RewardedVideoEvents events) = 0;
    virtual void Detach(int id) = 0;
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

} // namespace platform
