// What the online services cost the main loop: an analytics event (target under 20 µs), a leaderboard
// score report and a saved-game commit on the local games service (each under 5 ms, disk included).

#include "host/Application.hpp"
#include "host/HostLog.hpp"
#include "host/ManualClock.hpp"
#include "platform/AnalyticsSink.hpp"
#include "platform/GamesDatabase.hpp"
#include "platform/LocalGamesService.hpp"
#include "platform/PlatformServices.hpp"
#include "services/AnalyticsEventParam.hpp"
#include "services/AnalyticsManager.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

namespace {

// Each benchmark sets up its service over a temporary folder of its own, times only the calls in
// its loop and turns a failed result into a skipped run. The analytics case installs its sink in
// the process-wide services and sends events through the game's manager. The score and save cases
// start from the same signed-in service and, within each iteration, follow every request with
// DeliverCompletions before its outcome is used.
constexpr const char* BOARD = "CgkIq8Xv2NIYEAIQAQ";

// A fresh data folder for one benchmark, removed afterwards.
class BenchFolder {
public:
    // Clears the path before creating it, since the benchmark library may call a function several
    // times in one process and the process id then gives the same name. Two live folders with one
    // name would share a path, and the second would wipe the first.
    explicit BenchFolder(const char* name)
        : _path(std::filesystem::temp_directory_path() /
                ("duplora-bench-" + std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~BenchFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void BM_AnalyticsEvent(benchmark::State& state) {
    host::HostLog::SetStandardErrorEnabled(false);
    BenchFolder folder("analytics");
    {
        auto sink = std::make_unique<platform::AnalyticsSink>(folder.Path(), [] { return 1.0; });
        // Moving the unique_ptr hands over ownership but leaves the sink where it is, so this
        // pointer still reaches it afterwards.
        platform::AnalyticsSink* raw = sink.get();
        platform::PlatformServices::SetAnalytics(std::move(sink));
        // Lives in the inner scope, so it is destroyed before the services are reset and before
        // the folder is removed.
        host::Application app(std::make_unique<host::ManualClock>());
        AnalyticsManager* manager = AnalyticsManager::Instance();
        manager->Init();
        // Waits up to five seconds ahead of the loop, which keeps the check out of the measured
        // time.
        if (!raw->WaitForCheck(std::chrono::seconds(5))) {
            state.SkipWithError("the dependency check never completed");
            return;
        }
        int round = 0;
        for (auto _ : state) {
            // The parameters are built inside the loop, so their cost counts too; Item_use cycles
            // through 1, 2, 0.
            manager->EventLog("PlayThemeRoundEnd", AnalyticsEventParam()
                                                       .AddParam("Theme_name", "Forest")
                                                       .AddParam("Theme_level", "Basic")
                                                       .AddParam("Puzzle_ID", "forest_03")
                                                       .AddParam("PlayTime", 12.25f)
                                                       .AddParam("Item_use", ++round % 3)
                                                       .AddParam("Failure", "false"));
        }
    }
    platform::PlatformServices::Reset();
    host::HostLog::SetStandardErrorEnabled(true);
}
BENCHMARK(BM_AnalyticsEvent)->Unit(benchmark::kMicrosecond);

// A local games service whose player has signed in before, signed in silently.
std::unique_ptr<platform::LocalGamesService> SignedIn(const std::filesystem::path& folder) {
    // The temporary database is gone at the end of this statement, before the service is created
    // on the same folder.
    platform::GamesDatabase(folder / platform::LocalGamesService::FILE_NAME).SetConsent(true);
    auto service = std::make_unique<platform::LocalGamesService>(folder);
    service->Configure({true, {"profile"}});
    service->Authenticate(true, nullptr);
    service->DeliverCompletions();
    return service;
}

void BM_ScoreReport(benchmark::State& state) {
    BenchFolder folder("scores");
    const auto service = SignedIn(folder.Path());
    std::int64_t score = 0;
    bool posted = true;
    for (auto _ : state) {
        // One refusal keeps the flag false through all later successes. Scores run 1, 2, 3, so no
        // report repeats an earlier value.
        service->ReportScore(++score, BOARD, [&posted](bool success) { posted = posted && success; });
        service->DeliverCompletions();
    }
    if (!posted) {
        state.SkipWithError("a score was refused");
    }
}
BENCHMARK(BM_ScoreReport)->Unit(benchmark::kMicrosecond);

void BM_SavedGameCommit(benchmark::State& state) {
    BenchFolder folder("saves");
    const auto service = SignedIn(folder.Path());
    // About the size of the progress record with a few hundred completion keys.
    const std::vector<std::uint8_t> bytes(static_cast<std::size_t>(state.range(0)), 0x5a);
    bool written = true;
    for (auto _ : state) {
        platform::SavedGame opened;
        service->OpenSavedGame(
            "userdata", platform::DataSource::READ_CACHE_OR_NETWORK,
            platform::ConflictStrategy::USE_LONGEST_PLAYTIME,
            [&opened](platform::SavedGameStatus, const platform::SavedGame& game) { opened = game; });
        // Must come before the commit, which takes the game that the callback stores in `opened`.
        service->DeliverCompletions();
        service->CommitUpdate(opened, {std::chrono::hours(1), "Saved game"}, bytes,
                              [&written](platform::SavedGameStatus status, const platform::SavedGame&) {
                                  written = written && status == platform::SavedGameStatus::SUCCESS;
                              });
        // Delivered inside the loop, so one iteration times an open and a commit together.
        service->DeliverCompletions();
    }
    if (!written) {
        state.SkipWithError("a commit failed");
    }
}
// Payloads of 4096 and 65536 bytes.
BENCHMARK(BM_SavedGameCommit)->Arg(4 << 10)->Arg(64 << 10)->Unit(benchmark::kMicrosecond);

} // namespace
