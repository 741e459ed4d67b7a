// Loads the advertising catalogue from fuzzed bytes at "Data/Admob/AdmobData" through the resource
// store, as the advertising layer does: refused, or every list and text within the catalogue's bounds.
#include "FuzzAssetFolder.hpp"

#include "host/ResourceStore.hpp"
#include "services/AdmobData.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

bool Fits(const std::string& text) {
    return text.size() <= AdmobData::MAX_TEXT_BYTES;
}

bool Fits(const AdmobAdUnitIdInfo& entry) {
    return Fits(entry.AdName()) && Fits(entry.AdUnitId());
}

bool Fits(const admobTestUserInfo& entry) {
    return Fits(entry.DeviceName()) && Fits(entry.DeviceId());
}

template <typename Entry> bool Fits(const std::vector<Entry>& entries) {
    return entries.size() <= AdmobData::MAX_ENTRIES &&
           std::all_of(entries.begin(), entries.end(), [](const Entry& entry) { return Fits(entry); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzAssetFolder& folder = FuzzAssetFolder::Instance();
    folder.Write("Data/Admob/AdmobData.json", std::span<const std::uint8_t>(data, size));
    // A new root forgets the record read for the previous input.
    host::ResourceStore::Instance().SetRoot(folder.Root());
    const auto catalogue = AdmobData::Load("Data/Admob/AdmobData");
    if (catalogue && !(Fits(catalogue->AppId()) && Fits(catalogue->BannerAdInfo()) &&
                       Fits(catalogue->InterstitialAdInfo()) && Fits(catalogue->InterstitialVideoAdInfo()) &&
                       Fits(catalogue->RewardAdInfo()) && Fits(catalogue->TestUserInfos()))) {
        __builtin_trap();
    }
    return 0;
}
