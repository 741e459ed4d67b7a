#include "buildinfo/BuildInfoData.hpp"

#include <nlohmann/json.hpp>

std::optional<BuildInfoData> BuildInfoData::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "the build information is not a JSON object";
        return std::nullopt;
    }
    const auto version = json.find("_version");
    if (version == json.end() || !version->is_string()) {
        error = "the build information has no text \"_version\"";
        return std::nullopt;
    }
    const auto isDevBuild = json.find("_isDevBuild");
    if (isDevBuild == json.end() || !isDevBuild->is_boolean()) {
        error = "the build information has no bool \"_isDevBuild\"";
        return std::nullopt;
    }
    return BuildInfoData(version->get<std::string>(), isDevBuild->get<bool>());
}
