// Loads the audio catalogue from fuzzed bytes at "Data/AudioDataBase" through the resource store, as
// the sound manager does. Entries may name the clip "C"; other clip paths are simply missing. Whatever
// is accepted holds each key once, within the bounds, at a volume factor from 0 to 1.
#include "FuzzAssetFolder.hpp"

#include "host/ResourceStore.hpp"
#include "sound/AudioDataBase.hpp"

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzAssetFolder& folder = FuzzAssetFolder::Instance();
    folder.Write("Data/AudioDataBase.json", std::span<const std::uint8_t>(data, size));
    // A new root forgets the record and clips read for the previous input.
    host::ResourceStore::Instance().SetRoot(folder.Root());
    const auto catalogue = AudioDataBase::Load("Data/AudioDataBase");
    if (!catalogue) {
        return 0;
    }
    if (catalogue->Count() > AudioDataBase::MAX_ENTRIES) {
        __builtin_trap();
    }
    std::set<std::string> keys;
    for (const AudioDataInfo& info : catalogue->AudioDataInfoList()) {
        const float volumeRate = info.audioClipInfo().VolumeRate();
        if (info.Key().empty() || info.Key().size() > AudioDataBase::MAX_KEY_LENGTH ||
            !keys.insert(info.Key()).second || !(volumeRate >= 0.0f && volumeRate <= 1.0f) ||
            catalogue->GetAudioClipInfo(info.Key()) != &info.audioClipInfo()) {
            __builtin_trap();
        }
    }
    return 0;
}
