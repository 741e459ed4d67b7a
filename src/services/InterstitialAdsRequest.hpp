#pragma once

#include "host/Component.hpp"
#include "host/Routine.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform {
class InterstitialAd;
struct AdRequest;
} // namespace platform

// One load of one interstitial placement, on its own scene object "interstitialAdsRequest_<placement>".
//
// Lifecycle contract: made and asked to `RequestAd` by the factory, shown at most once through
// `ShowAd`, closed (`CloseAd`) by the service's closed or failed notification. `onClosed` is called
// exactly once per `ShowAd`: false at once when the interstitial is already gone, true once the
// request is over. Notifications arrive on the service's thread: they and the main loop meet only
// under `_mutex`, and neither calls out (the caller's callback, the service) while holding it. The
// service object is released on the main loop, in the update after it was closed. Once shown and
// closed the holder destroys its own object.
class InterstitialAdsRequest : public host::Component {
public:
    using OnClosed = std::function<void(bool)>;

    InterstitialAdsRequest();
    ~InterstitialAdsRequest() override;

    void RequestAd(const std::string& adName, const std::string& adUnitId,
                   const platform::AdRequest& adRequest);
    void ShowAd(OnClosed onClosed);
    void CloseAd();

    // Told by the factory when it hands the request its show: the holder is of no further use once
    // closed.
    void MarkShown();
    // Whether the interstitial is still held (not yet closed).
    bool HasAd() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    host::Routine ProcessWaitLoad();
    std::string AdName() const;

    mutable std::mutex _mutex;
    std::string _adName;
    std::unique_ptr<platform::InterstitialAd> _interstitialAd;
    // Closed but not yet released: released on the main loop.
    std::unique_ptr<platform::InterstitialAd> _closedAd;
    OnClosed _onClosed;
    bool _shown = false;
};
