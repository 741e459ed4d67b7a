/*
 * Stands in for the analytics service in tests. Both LogEvent overloads append to one public list,
 * and the query methods build their results from that list without changing it, so a test runs the
 * code under test and then compares the names and parameters it sent, in sending order.
 */
#pragma once

#include "platform/AnalyticsService.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// An analytics service that is available at once and keeps every event it is sent.
class RecordingAnalytics final : public platform::AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<platform::AnalyticsParameter> parameters;
    };

    std::string_view CheckOperationName() const override { return "CheckAndFixDependenciesAsync"; }
    // The answer arrives inside this call and not in a later frame, so the caller's callback runs
    // before CheckAndFixDependencies returns.
    void CheckAndFixDependencies(CheckCallback onDone) override {
        onDone(platform::DependencyStatus::AVAILABLE);
    }
    // The name is copied because the view may point at text that is gone by the time the test
    // looks.
    void LogEvent(std::string_view name) override { events.push_back({std::string(name), {}}); }
    void LogEvent(std::string_view name, std::span<const platform::AnalyticsParameter> parameters) override {
        events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events) {
            names.push_back(event.name);
        }
        return names;
    }

    // The events of that name, in the order they were sent.
    std::vector<Event> Named(std::string_view name) const {
        std::vector<Event> named;
        for (const Event& event : events) {
            if (event.name == name) {
                named.push_back(event);
            }
        }
        return named;
    }

    static std::vector<std::string> ParameterNames(const Event& event) {
        std::vector<std::string> names;
        for (const platform::AnalyticsParameter& parameter : event.parameters) {
            names.push_back(parameter.name);
        }
        return names;
    }

    std::vector<Event> events;
};

} // namespace test
