#pragma once

#include <string>

// One entry of the advertising catalogue: a placement name and the advertising service's unit for it.
class AdmobAdUnitIdInfo {
public:
    AdmobAdUnitIdInfo() = default;
    AdmobAdUnitIdInfo(std::string adName, std::string adUnitId)
        : adName(std::move(adName)), adUnitId(std::move(adUnitId)) {}

    const std::string& AdName() const { return adName; }
    const std::string& AdUnitId() const { return adUnitId; }

private:
    std::string adName;
    std::string adUnitId;
};
