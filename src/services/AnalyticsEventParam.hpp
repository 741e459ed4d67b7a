#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// The parameters of one analytics event, built by chaining:
//   AnalyticsEventParam().AddParam("Theme_name", name).AddParam("Item_count", count)
// A name added again keeps its place and takes the new value; the order of first addition is the
// order in which the parameters are sent.
class AnalyticsEventParam {
public:
    // No value (an absent text) is kept as an entry and left out when the event is sent.
    using Value = std::variant<std::monostate, std::string, int, float>;
    using Entry = std::pair<std::string, Value>;

    AnalyticsEventParam() = default;

    AnalyticsEventParam& AddParam(std::string paramName, std::string paramValue);
    // A null text is an entry without a value.
    AnalyticsEventParam& AddParam(std::string paramName, const char* paramValue);
    AnalyticsEventParam& AddParam(std::string paramName, int paramValue);
    AnalyticsEventParam& AddParam(std::string paramName, float paramValue);

    const std::vector<Entry>& ParamDic() const { return _paramDic; }

private:
    AnalyticsEventParam& Put(std::string paramName, Value value);

    std::vector<Entry> _paramDic;
};
