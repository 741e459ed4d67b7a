/*
 * Turns the authored JSON catalogue into an ordered list of keyed clips and answers lookups on it.
 * `Load` fetches the record and hands it to `FromJson`, which checks each entry through
 * `ReadEntry` and adds it through `AddData`. A malformed entry discards everything read so far,
 * while a repeated key costs only that one entry. Once built, lookups scan the list from the
 * front.
 */
#include "sound/AudioDataBase.hpp"

#include "host/Debug.hpp"
#include "util/ResourceLoading.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Whether `object` is a JSON object whose members are exactly `names`.
bool HasExactly(const host::Json& object, std::initializer_list<std::string_view> names) {
    // Equal counts plus every name present leave no room for an unknown member, as long as `names`
    // holds no duplicates. Three members against two names fail here even when both names are
    // there.
    if (!object.is_object() || object.size() != names.size()) {
        return false;
    }
    return std::all_of(names.begin(), names.end(),
                       [&object](std::string_view name) { return object.contains(name); });
}

// One entry; false, with the reason, when it is malformed.
bool ReadEntry(const host::Json& entry, std::string& key, AudioClipInfo& info, std::string& error) {
    // This check comes before any indexing, so `entry["key"]` and `entry["audioClipInfo"]` below
    // read members known to exist.
    if (!HasExactly(entry, {"key", "audioClipInfo"})) {
        error = "an entry must have exactly \"key\" and \"audioClipInfo\"";
        return false;
    }
    const host::Json& keyValue = entry["key"];
    // The type test must come first, since the later conditions read the value as a string. Length
    // is the byte count of the `std::string`: 128 passes, 129 is refused.
    if (!keyValue.is_string() || keyValue.get_ref<const std::string&>().empty() ||
        keyValue.get_ref<const std::string&>().size() > AudioDataBase::MAX_KEY_LENGTH) {
        error =
            "\"key\" must be a text of 1 to " + std::to_string(AudioDataBase::MAX_KEY_LENGTH) + " characters";
        return false;
    }
    // Taken before the clip's members are checked, because the error messages below name the entry
    // by its key.
    key = keyValue.get<std::string>();

    const host::Json& clipInfo = entry["audioClipInfo"];
    if (!HasExactly(clipInfo, {"_clip", "_volumeRate", "_type", "_isLoop"})) {
        error = "the \"audioClipInfo\" of \"" + key +
                "\" must have exactly \"_clip\", \"_volumeRate\", \"_type\" and \"_isLoop\"";
        return false;
    }
    const host::Json& clip = clipInfo["_clip"];
    const host::Json& volumeRate = clipInfo["_volumeRate"];
    const host::Json& type = clipInfo["_type"];
    const host::Json& isLoop = clipInfo["_isLoop"];
    if (!clip.is_string() ||
        clip.get_ref<const std::string&>().size() > AudioDataBase::MAX_CLIP_PATH_LENGTH) {
        error = "\"_clip\" of \"" + key + "\" must be a resource path of at most " +
                std::to_string(AudioDataBase::MAX_CLIP_PATH_LENGTH) + " characters";
        return false;
    }
    // Both ends are allowed: 0 and 1 pass, 1.01 does not. NaN compares false with either bound, so
    // the range tests alone would let it through.
    if (!volumeRate.is_number() || !std::isfinite(volumeRate.get<double>()) ||
        volumeRate.get<double>() < 0.0 || volumeRate.get<double>() > 1.0) {
        error = "\"_volumeRate\" of \"" + key + "\" must be a number from 0 to 1";
        return false;
    }
    // Compared at 64 bits, before any narrowing. Cut to 32 bits first, 4294967296 would become 0
    // and pass as music.
    if (!type.is_number_integer() || (type.get<std::int64_t>() != static_cast<int>(AudioType::BGM) &&
                                      type.get<std::int64_t>() != static_cast<int>(AudioType::FX))) {
        error = "\"_type\" of \"" + key + "\" must be 0 (music) or 1 (effect)";
        return false;
    }
    if (!isLoop.is_boolean()) {
        error = "\"_isLoop\" of \"" + key + "\" must be true or false";
        return false;
    }

    // An empty path is an entry without a clip: it plays nothing, like a clip that cannot be loaded.
    const std::string& clipPath = clip.get_ref<const std::string&>();
    // Loading waits until all the entry's members have passed, so a malformed entry never loads
    // its own clip.
    std::shared_ptr<const host::AudioClip> audioClip =
        clipPath.empty() ? nullptr : ObjectUtil::ResourceLoad<host::AudioClip>(clipPath);
    info = AudioClipInfo(std::move(audioClip), volumeRate.get<float>(),
                         static_cast<AudioType>(type.get<std::int64_t>()), isLoop.get<bool>());
    return true;
}

} // namespace

host::Result<AudioDataBase> AudioDataBase::FromJson(const host::Json& json) {
    if (!HasExactly(json, {"_audioDataInfoList"}) || !json["_audioDataInfoList"].is_array()) {
        return host::Failure{"the catalogue must be an object with exactly one array \"_audioDataInfoList\""};
    }
    const host::Json& list = json["_audioDataInfoList"];
    // Tested before the `reserve` below, so the record cannot ask for an unbounded allocation. It
    // also bounds the duplicate scan in `AddData`: 1024 distinct keys need 1024 * 1023 / 2 =
    // 523776 comparisons.
    if (list.size() > MAX_ENTRIES) {
        return host::Failure{"the catalogue has more than " + std::to_string(MAX_ENTRIES) + " entries"};
    }
    AudioDataBase dataBase;
    dataBase._audioDataInfoList.reserve(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        std::string key;
        AudioClipInfo info;
        std::string entryError;
        if (!ReadEntry(list[index], key, info, entryError)) {
            // The index counts from 0, so "entry 0" is the first one. Returning here drops the
            // local catalogue with the entries already added.
            return host::Failure{"entry " + std::to_string(index) + ": " + entryError};
        }
        // `key` is passed as a copy because the warning still needs it; `info` may be moved since
        // each round makes a new one.
        if (!dataBase.AddData(key, std::move(info))) {
            host::Debug::LogWarning("Audio catalogue: the key \"" + key + "\" is given again at entry " +
                                    std::to_string(index) + "; the first entry plays");
        }
    }
    return dataBase;
}

std::shared_ptr<const AudioDataBase> AudioDataBase::Load(std::string_view path) {
    const std::shared_ptr<const host::Json> json = ObjectUtil::ResourceLoad<host::Json>(path);
    if (!json) {
        return nullptr;
    }
    host::Result<AudioDataBase> dataBase = FromJson(*json);
    if (!dataBase) {
        host::Debug::LogError("Audio catalogue \"" + std::string(path) +
                              "\" refused: " + dataBase.Error().message);
        return nullptr;
    }
    // Shared as const, so holders of the loaded catalogue can look up entries but cannot call
    // `AddData` or `RemoveData` on it.
    return std::make_shared<const AudioDataBase>(std::move(dataBase).Value());
}

// The result points into the vector. `AddData` may reallocate it and `RemoveData` shifts its
// elements, so look the key up again after either.
const AudioClipInfo* AudioDataBase::GetAudioClipInfo(std::string_view key) const {
    for (const AudioDataInfo& info : _audioDataInfoList) {
        if (info.Key() == key) {
            return &info.audioClipInfo();
        }
    }
    return nullptr;
}

// Refusing a present key here keeps keys unique in the list, which is why removing the first match
// in `RemoveData` removes the only one.
bool AudioDataBase::AddData(std::string key, AudioClipInfo audioClipInfo) {
    if (GetAudioClipInfo(key) != nullptr) {
        return false;
    }
    _audioDataInfoList.emplace_back(std::move(key), std::move(audioClipInfo));
    return true;
}

void AudioDataBase::RemoveData(const std::string& key) {
    host::Debug::Log("RemoveData ket : " + key);
    const auto found = std::find_if(_audioDataInfoList.begin(), _audioDataInfoList.end(),
                                    [&key](const AudioDataInfo& info) { return info.Key() == key; });
    if (found != _audioDataInfoList.end()) {
        _audioDataInfoList.erase(found);
    }
}
