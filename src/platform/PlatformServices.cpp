/*
 * Keeps one service of each kind in a single holder and hands out references to them. A getter
 * fills an empty place with a default before returning it, a setter replaces what is there, and
 * Reset empties all four places. The references do not keep a service alive: they dangle once its
 * kind is replaced or reset.
 */
#include "platform/PlatformServices.hpp"

#include "host/Time.hpp"
#include "platform/AnalyticsSink.hpp"
#include "platform/ClipboardShareSheet.hpp"
#include "platform/LocalGamesService.hpp"
#include "platform/SimulatedAdService.hpp"

namespace platform {

namespace {

struct Installed {
    std::unique_ptr<GamesService> games;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<ShareSheet> share;
};

// Built on the first call, so static initialisers in other files cannot reach the holder too
// early.
Installed& Services() {
    static Installed installed;
    return installed;
}

double SecondsSinceStart() {
    return host::Time::realtimeSinceStartup();
}

} // namespace

GamesService& PlatformServices::Games() {
    // A reference to the holder's own pointer, so that the service made below stays installed for
    // later calls.
    auto& games = Services().games;
    if (!games) {
        games = std::make_unique<LocalGamesService>();
    }
    return *games;
}

AdService& PlatformServices::Ads() {
    auto& ads = Services().ads;
    if (!ads) {
        ads = std::make_unique<SimulatedAdService>();
    }
    return *ads;
}

AnalyticsService& PlatformServices::Analytics() {
    auto& analytics = Services().analytics;
    if (!analytics) {
        analytics = std::make_unique<AnalyticsSink>(std::nullopt, SecondsSinceStart);
    }
    return *analytics;
}

ShareSheet& PlatformServices::Share() {
    auto& share = Services().share;
    if (!share) {
        share = std::make_unique<ClipboardShareSheet>();
    }
    return *share;
}

// Null empties the place, and the next Games() makes the in-memory default.
void PlatformServices::SetGames(std::unique_ptr<GamesService> service) {
    Services().games = std::move(service);
}

void PlatformServices::SetAds(std::unique_ptr<AdService> service) {
    Services().ads = std::move(service);
}

void PlatformServices::SetAnalytics(std::unique_ptr<AnalyticsService> service) {
    Services().analytics = std::move(service);
}

void PlatformServices::SetShare(std::unique_ptr<ShareSheet> sheet) {
    Services().share = std::move(sheet);
}

// Each new service is built before the previous one of its kind is destroyed, so both exist for a
// moment.
void PlatformServices::OpenDesktop(const std::filesystem::path& dataDirectory) {
    SetGames(std::make_unique<LocalGamesService>(dataDirectory));
    SetAds(std::make_unique<SimulatedAdService>());
    SetAnalytics(std::make_unique<AnalyticsSink>(dataDirectory, SecondsSinceStart));
    SetShare(std::make_unique<ClipboardShareSheet>());
}

void PlatformServices::Reset() {
    Installed& installed = Services();
    installed.games.reset();
    installed.ads.reset();
    installed.analytics.reset();
    installed.share.reset();
}

} // namespace platform
