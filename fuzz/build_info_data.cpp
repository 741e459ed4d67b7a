// Reads the build information from fuzzed bytes at "Data/BuildInfoData" through the resource store,
// as the build manager does at start-up: a record comes out, or a refusal that says why.
#include "FuzzAssetFolder.hpp"

#include "buildinfo/BuildInfoData.hpp"
#include "buildinfo/BuildManager.hpp"
#include "util/ResourceLoading.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzAssetFolder& folder = FuzzAssetFolder::Instance();
    folder.Write(std::string(BuildManager::BUILDINFO_DATA_PATH) + ".json",
                 std::span<const std::uint8_t>(data, size));
    // A new root forgets the record read for the previous input.
    host::ResourceStore::Instance().SetRoot(folder.Root());
    const auto json = ObjectUtil::ResourceLoad<host::Json>(BuildManager::BUILDINFO_DATA_PATH);
    if (!json) {
        return 0;
    }
    const auto info = BuildInfoData::FromJson(*json);
    if (!info && info.Error().message.empty()) {
        __builtin_trap();
    }
    return 0;
}
