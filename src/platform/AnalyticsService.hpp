#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The outcome of the analytics service's dependency check: usable, or one named reason why not.
enum class DependencyStatus {
    AVAILABLE,
    UNAVAILABLE_DISABLED,
    UNAVAILABLE_INVALID,
    UNAVAILABLE_MISSING,
    UNAVAILABLE_PERMISSION,
    UNAVAILABLE_UPDATE_REQUIRED,
    UNAVAILABLE_UPDATING,
    UNAVAILABLE_OTHER,
};

// One event parameter: a name with a text, a 64-bit integer or a double value.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// The analytics service: a dependency check, then named events with optional parameters.
//
// Lifecycle: `CheckAndFixDependencies` may be called at any time after construction; its completion
// runs once, possibly on another thread, and must only store a value or set a flag. `LogEvent` is
// called on the main loop only, and only after the check reported AVAILABLE. The service must outlive
// every completion it has been handed (the destructor waits for a check still running).
class AnalyticsService {
public:
    using CheckCallback = std::function<void(DependencyStatus status)>;

    virtual ~AnalyticsService() = default;

    // The name of the check operation, as the service calls it (for the log).
    virtual std::string_view CheckOperationName() const = 0;
    virtual void CheckAndFixDependencies(CheckCallback onDone) = 0;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;

    // The status's name as the service prints it ("Available", "UnavailableMissing", ...).
    static std::string_view StatusName(DependencyStatus status);
};

} // namespace platform
