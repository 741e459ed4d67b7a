#pragma once

#include "host/Result.hpp"
#include "services/AdmobAdUnitIdInfo.hpp"
#include "services/admobTestUserInfo.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The authored advertising catalogue, content asset "Data/Admob/AdmobData": a JSON object
//   {"_appId": "<text>",
//    "_bannerAdInfo": [{"adName": "<placement>", "adUnitId": "<unit>"}, ...],
//    "_interstitialAdInfo": [...], "_interstitialVideoAdInfo": [...], "_rewardAdInfo": [...],
//    "_testUserInfos": [{"deviceName": "<label>", "deviceId": "<id>"}, ...]}
class AdmobData {
public:
    // Bounds on what the catalogue may hold; far above what the game authors.
    static constexpr std::size_t MAX_ENTRIES = 64;
    static constexpr std::size_t MAX_TEXT_BYTES = 256;

    AdmobData() = default;

    // Strict: every member present with its type, every text within bounds. Refused, with the reason, for
    // anything else.
    static host::Result<AdmobData> FromJson(const nlohmann::json& json);
    // The catalogue from the resource store at `path`; absent, with one log line, when it is missing
    // or malformed.
    static std::shared_ptr<const AdmobData> Load(const std::string& path);

    const std::string& AppId() const { return _appId; }
    const std::vector<AdmobAdUnitIdInfo>& BannerAdInfo() const { return _bannerAdInfo; }
    const std::vector<AdmobAdUnitIdInfo>& InterstitialAdInfo() const { return _interstitialAdInfo; }
    const std::vector<AdmobAdUnitIdInfo>& InterstitialVideoAdInfo() const { return _interstitialVideoAdInfo; }
    const std::vector<AdmobAdUnitIdInfo>& RewardAdInfo() const { return _rewardAdInfo; }
    const std::vector<admobTestUserInfo>& TestUserInfos() const { return _testUserInfos; }

private:
    std::string _appId;
    std::vector<AdmobAdUnitIdInfo> _bannerAdInfo;
    std::vector<AdmobAdUnitIdInfo> _interstitialAdInfo;
    std::vector<AdmobAdUnitIdInfo> _interstitialVideoAdInfo;
    std::vector<AdmobAdUnitIdInfo> _rewardAdInfo;
    std::vector<admobTestUserInfo> _testUserInfos;
};
