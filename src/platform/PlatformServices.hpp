#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class AdService;
class AnalyticsService;
class GamesService;
class ShareSheet;

// The outside services the game talks to, one of each kind. A phone build installs the vendors'
// services at start-up; the desktop build installs its stand-ins with `OpenDesktop`. A kind that
// nothing installed is made on first use as the desktop stand-in without a data folder (in memory),
// so headless runs and tests work without set-up.
//
// Lifecycle: main loop only. Installing replaces (and destroys) the previous service of the kind, so
// it happens before the game's controllers take hold of one (start-up), or in tests between worlds.
class PlatformServices {
public:
    static GamesService& Games();
    static AdService& Ads();
    static AnalyticsService& Analytics();
    static ShareSheet& Share();

    static void SetGames(std::unique_ptr<GamesService> service);
    static void SetAds(std::unique_ptr<AdService> service);
    static void SetAnalytics(std::unique_ptr<AnalyticsService> service);
    static void SetShare(std::unique_ptr<ShareSheet> sheet);

    // Installs the desktop stand-ins, keeping their files (games.sqlite, analytics.jsonl) in
    // `dataDirectory`.
    static void OpenDesktop(const std::filesystem::path& dataDirectory);
    // Destroys every installed service.
    static void Reset();
};

} // namespace platform
