#pragma once

#include "host/ResourceStore.hpp"
#include "host/Result.hpp"
#include "sound/AudioDataInfo.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The audio catalogue: which key plays which clip, as music or effect, looped or not, at what volume
// factor, in authored order. Keys are compared exactly; with a key given twice the first entry wins.
//
// The authored form is the JSON record at "Data/AudioDataBase":
//   {"_audioDataInfoList": [{"key": "bgm_lobby",
//                            "audioClipInfo": {"_clip": "Sounds/bgm_lobby", "_volumeRate": 0.7,
//                                              "_type": 0, "_isLoop": true}}, ...]}
// `_clip` is the clip's resource path; `_type` is an `AudioType` value.
class AudioDataBase {
public:
    // Bounds on what the authored record may ask for; the game has a few dozen sounds.
    static constexpr std::size_t MAX_ENTRIES = 1024;
    static constexpr std::size_t MAX_KEY_LENGTH = 128;
    static constexpr std::size_t MAX_CLIP_PATH_LENGTH = 256;

    AudioDataBase() = default;

    // Reads the record strictly: every member named above and no other, of its type and range. Clips
    // are loaded through the resource store; a clip that cannot be loaded leaves its entry silent (the
    // store logs it once). A key given again is skipped with a warning. Refused, with the reason, when
    // the record is malformed; nothing is kept from it then.
    static host::Result<AudioDataBase> FromJson(const host::Json& json);
    // The catalogue at `path` in the resource store; absent, with one log line, when it is missing or
    // malformed.
    static std::shared_ptr<const AudioDataBase> Load(std::string_view path);

    const std::vector<AudioDataInfo>& AudioDataInfoList() const { return _audioDataInfoList; }
    std::size_t Count() const { return _audioDataInfoList.size(); }

    // The sound of the first entry with this key, or absent. The pointer lives as long as the entry.
    const AudioClipInfo* GetAudioClipInfo(std::string_view key) const;
    // Appends an entry; false, changing nothing, when the key is already present.
    bool AddData(std::string key, AudioClipInfo audioClipInfo);
    // Logs "RemoveData ket : <key>" and removes the first entry with that key, if any.
    void RemoveData(const std::string& key);

private:
    std::vector<AudioDataInfo> _audioDataInfoList;
};
