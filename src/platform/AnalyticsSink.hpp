#pragma once

#include "platform/AnalyticsService.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace host {
template <typename T> class ConsoleVariable;
class RegularFile;
} // namespace host

namespace platform {

// The desktop analytics service: every event becomes one JSON line in `<data dir>/analytics.jsonl`,
//   {"t": 1.5, "event": "PlayChallengeStart", "params": [["Item_count", "int", 10]]}
// with "t" the time source's seconds (the game passes its time since start-up), the parameters in the order
// sent, and each line written as it comes so that a run that dies keeps every event sent before. The
// file is opened as a regular file only: a link or a FIFO at its name is refused with one log line,
// and the events are dropped while the game plays on.
//
// The dependency check completes on a worker thread right after it is asked for (inside the call where
// the build has no threads, `host::ThreadSupport`), with AVAILABLE or
// with a status forced for testing: by `ForceDependencyStatus`, or by the console variable
// "Analytics Forced Dependency Status" (0: none; 1 to 7: UnavailableDisabled, UnavailableInvalid,
// UnavailableMissing, UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating,
// UnavailableOther), read when the check is asked for. `LogEvent` is called on the main loop only.
class AnalyticsSink final : public AnalyticsService {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr const char* FORCED_STATUS_VARIABLE = "Analytics Forced Dependency Status";
    using TimeSource = std::function<double()>;

    // Without a data folder the events go nowhere (headless runs that keep no files).
    AnalyticsSink(std::optional<std::filesystem::path> dataDirectory, TimeSource now);
    ~AnalyticsSink() override;
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;

    // Makes later dependency checks report `status` instead of AVAILABLE.
    void ForceDependencyStatus(DependencyStatus status) { _forcedStatus = status; }

    std::string_view CheckOperationName() const override { return "CheckAndFixDependenciesAsync"; }
    void CheckAndFixDependencies(CheckCallback onDone) override;
    // Waits, at most `timeout`, until the last check asked for has completed; false on timeout.
    bool WaitForCheck(std::chrono::milliseconds timeout);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

    // The line `LogEvent` writes for an event at `seconds`.
    static std::string FormatLine(double seconds, std::string_view name,
                                  std::span<const AnalyticsParameter> parameters);

private:
    void Append(const std::string& line);

    std::optional<std::filesystem::path> _path;
    TimeSource _now;
    std::unique_ptr<host::RegularFile> _file;
    bool _openFailureReported = false;
    std::atomic<DependencyStatus> _forcedStatus{DependencyStatus::AVAILABLE};
    // Registered by the first sink alive; absent when another sink holds the name.
    std::unique_ptr<host::ConsoleVariable<int>> _forcedStatusVariable;
    std::mutex _checkMutex;
    std::condition_variable _checkDone;
    int _checksAsked = 0;
    int _checksDone = 0;
    std::thread _check;
};

} // namespace platform
