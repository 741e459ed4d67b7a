/*
 * Collects the parameters of one event: the `AddParam` overloads turn their value into the variant
 * and leave the list to `Put`.
 */
#include "services/AnalyticsEventParam.hpp"

#include <algorithm>

AnalyticsEventParam& AnalyticsEventParam::AddParam(std::string paramName, std::string paramValue) {
    return Put(std::move(paramName), std::move(paramValue));
}

AnalyticsEventParam& AnalyticsEventParam::AddParam(std::string paramName, const char* paramValue) {
    // A std::string must not be built from a null pointer, so null becomes the empty alternative
    // instead.
    return Put(std::move(paramName), paramValue ? Value(std::string(paramValue)) : Value());
}

AnalyticsEventParam& AnalyticsEventParam::AddParam(std::string paramName, int paramValue) {
    return Put(std::move(paramName), paramValue);
}

AnalyticsEventParam& AnalyticsEventParam::AddParam(std::string paramName, float paramValue) {
    return Put(std::move(paramName), paramValue);
}

AnalyticsEventParam& AnalyticsEventParam::Put(std::string paramName, Value value) {
    // Names are compared exactly. Adding a=1, b=2 and then a=3 leaves a=3, b=2.
    const auto found = std::find_if(_paramDic.begin(), _paramDic.end(),
                                    [&paramName](const Entry& entry) { return entry.first == paramName; });
    if (found != _paramDic.end()) {
        found->second = std::move(value);
    } else {
        _paramDic.emplace_back(std::move(paramName), std::move(value));
    }
    return *this;
}
