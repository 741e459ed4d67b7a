/*
 * Sends game events to the platform's analytics service once its dependency check has passed. The
 * check's completion publishes the service pointer in a shared atomic, and that pointer is both
 * the handle and the readiness flag: while it is null, the event methods return early. Events with
 * parameters are first converted to the platform's own value types.
 */
#include "services/AnalyticsManager.hpp"

#include "host/Debug.hpp"
#include "host/HostLog.hpp"
#include "host/Object.hpp"
#include "platform/AnalyticsService.hpp"
#include "platform/PlatformServices.hpp"
#include "services/AnalyticsEventParam.hpp"

#include <type_traits>
#include <vector>

void AnalyticsManager::Init() {
    if (_initStarted) {
        return;
    }
    // Set before the check begins and not cleared on failure, so a failed check is not tried again
    // by calling `Init` once more.
    _initStarted = true;
    platform::AnalyticsService& service = platform::PlatformServices::Analytics();
    // The completion captures the shared atomic and not `this`, so it can still store its result
    // after the component is gone. The operation name is copied into a string for the same reason:
    // it must last until the answer comes.
    service.CheckAndFixDependencies(
        [app = _app, &service,
         operation = std::string(service.CheckOperationName())](platform::DependencyStatus status) {
            const std::string statusName(platform::AnalyticsService::StatusName(status));
            host::Debug::Log("vantu " + operation + " : " + statusName);
            if (status == platform::DependencyStatus::AVAILABLE) {
                // The release store pairs with the acquire loads below: a thread that sees the
                // pointer also sees what was written before it was published.
                app->store(&service, std::memory_order_release);
            } else {
                // Past the game's level filter: a release build must still say why it sends nothing.
                host::HostLog::Write(host::LogLevel::ERROR,
                                     "vantu Could not resolve all analytics dependencies: " + statusName);
            }
        });
}

bool AnalyticsManager::IsReady() const {
    return _app->load(std::memory_order_acquire) != nullptr;
}

void AnalyticsManager::EventLog(const std::string& eventName) {
    // Loaded once into a local, so the null test and the call use the same value.
    platform::AnalyticsService* app = _app->load(std::memory_order_acquire);
    if (app == nullptr) {
        return;
    }
    host::Debug::Log("vantu EventLog : " + eventName);
    app->LogEvent(eventName);
}

void AnalyticsManager::EventLog(const std::string& eventName,
                                const AnalyticsEventParam& analyticsEventParam) {
    platform::AnalyticsService* app = _app->load(std::memory_order_acquire);
    // The test is on the builder's entries, not on their values: a builder holding only a null
    // text passes and sends the event with an empty parameter list.
    if (app == nullptr || eventName.empty() || analyticsEventParam.ParamDic().empty()) {
        return;
    }
    std::vector<platform::AnalyticsParameter> parameters;
    parameters.reserve(analyticsEventParam.ParamDic().size());
    for (const auto& entry : analyticsEventParam.ParamDic()) {
        // A named variable rather than a structured binding: clang 14 cannot capture bindings.
        const std::string& name = entry.first;
        // The chain has no branch for `std::monostate`, which is how an entry without a value is
        // left out. An int is widened to 64 bits and a float to double, the numeric types passed
        // to the platform, so neither loses precision.
        std::visit(
            [&parameters, &name](const auto& typed) {
                using T = std::decay_t<decltype(typed)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    parameters.push_back({name, typed});
                } else if constexpr (std::is_same_v<T, int>) {
                    parameters.push_back({name, static_cast<std::int64_t>(typed)});
                } else if constexpr (std::is_same_v<T, float>) {
                    parameters.push_back({name, static_cast<double>(typed)});
                }
            },
            entry.second);
    }
    app->LogEvent(eventName, parameters);
}
