#pragma once

#include "host/Result.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

// The authored build information: the version text and whether the content marks this build as a
// development build. Loaded from the content asset "Data/BuildInfoData", a JSON object
// {"_version": "<text>", "_isDevBuild": <bool>}.
class BuildInfoData {
public:
    // Where the authoring tool keeps the asset; the game loads it from the resource store instead.
    static constexpr const char* ASSET_PATH = "Assets/Resources/Data/BuildInfoData.asset";

    BuildInfoData() = default;
    BuildInfoData(std::string version, bool isDevBuild)
        : _version(std::move(version)), _isDevBuild(isDevBuild) {}

    // Strict: both members present with their types, nothing else accepted in their place. Refused,
    // with the reason, for anything else.
    static host::Result<BuildInfoData> FromJson(const nlohmann::json& json);

    const std::string& Version() const { return _version; }
    bool IsDevBuild() const { return _isDevBuild; }
    void IsDevBuild(bool isDevBuild) { _isDevBuild = isDevBuild; }

private:
    std::string _version;
    bool _isDevBuild = false;
};
