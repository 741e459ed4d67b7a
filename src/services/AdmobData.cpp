/*
 * Parses the advertising catalogue from JSON into an immutable shared object, refusing the whole
 * of it at the first defect. Two helpers check one text member and one array of text pairs, and
 * pass the reason for a refusal back through a shared error string. The loader adds the resource
 * lookup and turns a refusal into a log line and a null result.
 */
#include "services/AdmobData.hpp"

#include "host/Debug.hpp"
#include "host/ResourceStore.hpp"

#include <nlohmann/json.hpp>

namespace {

// Writes `out` only on success; on failure `error` names the key. An empty text is accepted.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        error = std::string("\"") + key + "\" must be a text";
        return false;
    }
    const auto& text = found->get_ref<const std::string&>();
    // The limit counts bytes of UTF-8, not characters: 256 bytes pass, 257 are refused.
    if (text.size() > AdmobData::MAX_TEXT_BYTES) {
        error = std::string("\"") + key + "\" is too long";
        return false;
    }
    out = text;
    return true;
}

// Reads the array `key` of objects with the two text members `first` and `second`.
template <typename Entry>
bool ReadEntries(const nlohmann::json& object, const char* key, const char* first, const char* second,
                 std::vector<Entry>& out, std::string& error) {
    // An absent array is refused, while a present but empty one passes and yields no entries.
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) {
        error = std::string("\"") + key + "\" must be an array";
        return false;
    }
    // Checked before the loop, so an oversized array is refused without copying a single entry.
    if (found->size() > AdmobData::MAX_ENTRIES) {
        error = std::string("\"") + key + "\" has too many entries";
        return false;
    }
    for (const nlohmann::json& item : *found) {
        if (!item.is_object()) {
            error = std::string("an entry of \"") + key + "\" is not an object";
            return false;
        }
        std::string a;
        std::string b;
        // Both texts are read before the entry is added, so no half-filled entry gets into `out`.
        // Entries before a bad one do stay there; the caller discards them with the rest.
        if (!ReadText(item, first, a, error) || !ReadText(item, second, b, error)) {
            return false;
        }
        // `Entry` needs a constructor taking the two texts in the order of `first` and `second`.
        out.emplace_back(std::move(a), std::move(b));
    }
    return true;
}

} // namespace

host::Result<AdmobData> AdmobData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        return host::Failure{"the catalogue is not an object"};
    }
    AdmobData data;
    std::string error;
    // The chain stops at the first reader that fails, so `error` holds that reader's reason and is
    // not overwritten by a later one.
    if (!ReadText(json, "_appId", data._appId, error) ||
        !ReadEntries(json, "_bannerAdInfo", "adName", "adUnitId", data._bannerAdInfo, error) ||
        !ReadEntries(json, "_interstitialAdInfo", "adName", "adUnitId", data._interstitialAdInfo, error) ||
        !ReadEntries(json, "_interstitialVideoAdInfo", "adName", "adUnitId", data._interstitialVideoAdInfo,
                     error) ||
        !ReadEntries(json, "_rewardAdInfo", "adName", "adUnitId", data._rewardAdInfo, error) ||
        !ReadEntries(json, "_testUserInfos", "deviceName", "deviceId", data._testUserInfos, error)) {
        return host::Failure{error};
    }
    return data;
}

std::shared_ptr<const AdmobData> AdmobData::Load(const std::string& path) {
    const std::shared_ptr<const host::Json> json = host::ResourceStore::Instance().Load<host::Json>(path);
    if (!json) {
        // The store has said why already.
        return nullptr;
    }
    // Success is tested before `Value()` is moved out below; on failure only `Error()` is read.
    host::Result<AdmobData> data = FromJson(*json);
    if (!data) {
        host::Debug::LogError("The advertising catalogue " + path + " is malformed: " + data.Error().message);
        return nullptr;
    }
    return std::make_shared<const AdmobData>(std::move(data).Value());
}
