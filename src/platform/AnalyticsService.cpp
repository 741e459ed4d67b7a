/*
 * Turns a dependency status into its printed name by searching a fixed table; the returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "platform/AnalyticsService.hpp"

#include <array>
#include <utility>

namespace platform {

namespace {

// A new status needs its own row and a larger array size, or it is reported under the fallback
// name.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> STATUS_NAMES{{
    {DependencyStatus::AVAILABLE, "Available"},
    {DependencyStatus::UNAVAILABLE_DISABLED, "UnavailableDisabled"},
    {DependencyStatus::UNAVAILABLE_INVALID, "UnavailableInvalid"},
    {DependencyStatus::UNAVAILABLE_MISSING, "UnavailableMissing"},
    {DependencyStatus::UNAVAILABLE_PERMISSION, "UnavailablePermission"},
    {DependencyStatus::UNAVAILABLE_UPDATE_REQUIRED, "UnavailableUpdaterequired"},
    {DependencyStatus::UNAVAILABLE_UPDATING, "UnavailableUpdating"},
    {DependencyStatus::UNAVAILABLE_OTHER, "UnavailableOther"},
}};

} // namespace

std::string_view AnalyticsService::StatusName(DependencyStatus status) {
    for (const auto& [value, name] : STATUS_NAMES) {
        if (value == status) {
            return name;
        }
    }
    // Reached for a value without a row, such as an out-of-range integer cast to the enum.
    return "UnavailableOther";
}

} // namespace platform
