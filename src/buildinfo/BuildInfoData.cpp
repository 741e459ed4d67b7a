/*
 * Turns parsed JSON into a build record, checking the shape first and then each member in turn, so
 * the first mismatch decides the refusal's message.
 */
#include "buildinfo/BuildInfoData.hpp"

#include <nlohmann/json.hpp>

host::Result<BuildInfoData> BuildInfoData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        return host::Failure{"the build information is not a JSON object"};
    }
    const auto version = json.find("_version");
    // The type test must precede `get`, which throws on a mismatch; `"_version": 3` is refused
    // here.
    if (version == json.end() || !version->is_string()) {
        return host::Failure{"the build information has no text \"_version\""};
    }
    const auto isDevBuild = json.find("_isDevBuild");
    if (isDevBuild == json.end() || !isDevBuild->is_boolean()) {
        return host::Failure{"the build information has no bool \"_isDevBuild\""};
    }
    return BuildInfoData(version->get<std::string>(), isDevBuild->get<bool>());
}
