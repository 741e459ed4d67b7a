/*
 * Runs the simulated ads: it makes banners and interstitials, owns the rewarded-video slot, and
 * steps them all from one frame hook. Banners and interstitials register themselves when
 * constructed and unregister when destroyed; the service holds plain pointers to them, and must
 * outlive them because their destructors call back into it. A load settles its outcome through
 * LoadFailure at the start and makes sure the hook runs; Step then counts the delay down until the
 * ad posts that outcome.
 */
#include "platform/SimulatedAdService.hpp"

#include "host/HostLog.hpp"
#include "host/Time.hpp"
#include "platform/FrameHook.hpp"
#include "platform/SimulatedBannerView.hpp"
#include "platform/SimulatedInterstitialAd.hpp"
#include "platform/SimulatedRewardedVideoSlot.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// The unsigned char parameter keeps isdigit defined for bytes above 127. Empty text passes, so the
// caller has to check the length itself.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

SimulatedAdService::SimulatedAdService(Settings settings)
    : _settings(std::move(settings)), _rewardedVideo(std::make_unique<SimulatedRewardedVideoSlot>(*this)) {}

SimulatedAdService::SimulatedAdService() : SimulatedAdService(Settings{}) {}

SimulatedAdService::~SimulatedAdService() {
    // The hook's callback captures this service, so it is released before the things it steps go
    // away.
    FrameHook::Release(_hook);
    // The slot goes before the notification thread drains, so that nothing reaches its listeners later.
    _rewardedVideo.reset();
}

void SimulatedAdService::Initialize(const std::string& appId) {
    host::HostLog::Write("Simulated advertising service initialised for " + appId);
}

std::unique_ptr<BannerView> SimulatedAdService::CreateBanner(const std::string& adUnitId, AdSize size,
                                                             AdPosition position) {
    return std::make_unique<SimulatedBannerView>(*this, adUnitId, size, position);
}

std::unique_ptr<InterstitialAd> SimulatedAdService::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<SimulatedInterstitialAd>(*this, adUnitId);
}

RewardedVideoSlot& SimulatedAdService::RewardedVideo() {
    return *_rewardedVideo;
}

host::ConsoleVariable<bool> SimulatedAdService::NO_FILL{"Simulated Ads No Fill", false};

std::optional<std::string> SimulatedAdService::LoadFailure(const std::string& adUnitId) {
    // Tested first, so the switch outranks the id checks: even an empty or malformed id reports no
    // fill.
    if (NO_FILL.Value()) {
        return "No fill: no advertisement to serve for " + adUnitId;
    }
    if (adUnitId.empty()) {
        return "Invalid request: the ad unit id is empty";
    }
    constexpr std::string_view PREFIX = "ca-app-pub-";
    const std::string_view id(adUnitId);
    // The whole id must be 11 + 16 + 1 + 10 = 38 characters. The size is compared first, which
    // keeps the later reads in range: digits at 11 to 26, the slash at 27, digits at 28 to 37.
    const bool shaped = id.size() == PREFIX.size() + 16 + 1 + 10 && id.starts_with(PREFIX) &&
                        AllDigits(id.substr(PREFIX.size(), 16)) && id[PREFIX.size() + 16] == '/' &&
                        AllDigits(id.substr(PREFIX.size() + 17));
    if (!shaped) {
        return "Invalid request: unknown ad unit id " + adUnitId;
    }
    return std::nullopt;
}

void SimulatedAdService::Register(SimulatedBannerView* banner) {
    _banners.push_back(banner);
}

void SimulatedAdService::Unregister(SimulatedBannerView* banner) {
    std::erase(_banners, banner);
}

void SimulatedAdService::Register(SimulatedInterstitialAd* interstitial) {
    _interstitials.push_back(interstitial);
}

void SimulatedAdService::Unregister(SimulatedInterstitialAd* interstitial) {
    std::erase(_interstitials, interstitial);
}

void SimulatedAdService::EnsureStepping() {
    FrameHook::Ensure(_hook, "AdServiceDriver", [this] { Step(); });
}

void SimulatedAdService::Step() {
    // Ads may be made or dropped by the notifications' effects later in the frame; step a copy, kept
    // between frames so that a frame allocates nothing.
    const double delta = host::Time::unscaledDeltaTime();
    _steppedBanners.assign(_banners.begin(), _banners.end());
    _steppedInterstitials.assign(_interstitials.begin(), _interstitials.end());
    for (SimulatedBannerView* banner : _steppedBanners) {
        // An ad stepped earlier in this walk may have led to the removal of this one. The copied
        // pointer is then only compared, not followed.
        if (std::find(_banners.begin(), _banners.end(), banner) != _banners.end()) {
            banner->Step(delta);
        }
    }
    for (SimulatedInterstitialAd* interstitial : _steppedInterstitials) {
        if (std::find(_interstitials.begin(), _interstitials.end(), interstitial) != _interstitials.end()) {
            interstitial->Step(delta);
        }
    }
    _rewardedVideo->Step(delta);
}

} // namespace platform
