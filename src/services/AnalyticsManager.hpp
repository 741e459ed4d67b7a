#pragma once

#include "host/Component.hpp"
#include "util/ServiceSingleton.hpp"

#include <atomic>
#include <memory>
#include <string>

class AnalyticsEventParam;

namespace platform {
class AnalyticsService;
}

// The one gateway to the analytics service. Nothing is sent until the service's dependency check has
// reported it available; an event sent before, or after a failed check, is dropped without a word.
// Nothing is queued, retried or reported back.
//
// Lifecycle contract: made on first use of `Instance()` (an existing one in the scene, else a new
// object "AnalyticsManager"), surviving scene changes, for the whole process. `Init` runs once, from
// the data manager's start-up; the check's completion may run on another thread and only logs and
// publishes the service handle (`_app`, atomic). `EventLog` is called on the main loop.
class AnalyticsManager : public ServiceSingleton<AnalyticsManager, "AnalyticsManager"> {
public:
    // Starts the dependency check; a second call does nothing.
    void Init();
    // Whether the check has succeeded: events are sent from then on.
    bool IsReady() const;

    void EventLog(const std::string& eventName);
    // Sends the builder's parameters in their order; nothing for an empty name or an empty builder.
    void EventLog(const std::string& eventName, const AnalyticsEventParam& analyticsEventParam);

private:
    // Shared with the check's completion, which may outlive this component.
    std::shared_ptr<std::atomic<platform::AnalyticsService*>> _app =
        std::make_shared<std::atomic<platform::AnalyticsService*>>(nullptr);
    bool _initStarted = false;
};
