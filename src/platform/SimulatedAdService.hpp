#pragma once

#include "host/ConsoleVariable.hpp"
#include "platform/AdService.hpp"
#include "platform/NotificationThread.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Object;
}

namespace platform {

class SimulatedBannerView;
class SimulatedInterstitialAd;
class SimulatedRewardedVideoSlot;

// The desktop advertising service. Banners are drawn as strips of their size at their anchor,
// labelled as advertisements; interstitials ("InterstitialAd") and the rewarded-video slot
// ("RewardedVideoAd") as full-screen overlays with a countdown and a close control. A rewarded video
// grants its reward only when its countdown ran out; closing it early grants nothing. Loading takes
// `loadDelaySeconds` of real time; an empty unit id, or one not shaped like the service's
// ("ca-app-pub-<16 digits>/<10 digits>"), fails to load with a message after the same delay, and so
// does every load while the console variable "Simulated Ads No Fill" is on, as a service without an
// advertisement to give would: the game's paths for a video or an interstitial that is not there can
// be played on the desktop. Every notification is delivered from the service's notification thread.
class SimulatedAdService final : public AdService {
public:
    struct Settings {
        double loadDelaySeconds = 0.5;
        double interstitialSeconds = 5.0;
        double rewardedSeconds = 5.0;
        // What the service's test units grant.
        AdReward reward{"coins", 10.0};
    };

    explicit SimulatedAdService(Settings settings);
    SimulatedAdService();
    ~SimulatedAdService() override;
    SimulatedAdService(const SimulatedAdService&) = delete;
    SimulatedAdService& operator=(const SimulatedAdService&) = delete;

    void Initialize(const std::string& appId) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    RewardedVideoSlot& RewardedVideo() override;

    const Settings& settings() const { return _settings; }
    NotificationThread& notifications() { return _notifications; }

    // Turns every load into a failure ("No fill"); read on the main loop when a load starts.
    static host::ConsoleVariable<bool> NO_FILL;

    // The reason a load of `adUnitId` fails, or nothing when it loads.
    static std::optional<std::string> LoadFailure(const std::string& adUnitId);

    // For the ad objects: they take part in the per-frame step while they live.
    void Register(SimulatedBannerView* banner);
    void Unregister(SimulatedBannerView* banner);
    void Register(SimulatedInterstitialAd* interstitial);
    void Unregister(SimulatedInterstitialAd* interstitial);
    // Attaches the frame hook if it is gone (a new application).
    void EnsureStepping();

private:
    void Step();

    Settings _settings;
    // Declared before the ads so that it outlives their last notification.
    NotificationThread _notifications;
    std::unique_ptr<SimulatedRewardedVideoSlot> _rewardedVideo;
    std::vector<SimulatedBannerView*> _banners;
    std::vector<SimulatedInterstitialAd*> _interstitials;
    // The copies `Step` walks.
    std::vector<SimulatedBannerView*> _steppedBanners;
    std::vector<SimulatedInterstitialAd*> _steppedInterstitials;
    std::weak_ptr<host::Object> _hook;
};

} // namespace platform
