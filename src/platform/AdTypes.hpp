#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The vocabulary shared by the advertising service's objects.

// Where a banner sits on the screen.
enum class AdPosition { TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, CENTER };

// A banner size in reference pixels.
struct AdSize {
    int width = 320;
    int height = 50;

    // The service's standard banner.
    static constexpr AdSize Banner() { return AdSize{320, 50}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

// One ad request: built fresh for every load.
struct AdRequest {
    std::vector<std::string> testDevices;
};

// What a rewarded video grants, as configured for its unit at the service.
struct AdReward {
    std::string type;
    double amount = 0.0;
};

// The notifications of a banner or an interstitial. Any of them may be delivered on a thread other
// than the main loop; a handler only stores a value, sets a flag or releases what it owns. Empty
// handlers are skipped.
struct AdEvents {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
};

// The notifications of the rewarded-video slot, with the same threading rule as `AdEvents`.
struct RewardedVideoEvents {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onStarted;
    std::function<void(const AdReward& reward)> onRewarded;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
};

} // namespace platform
