// Reads the player's progress record from fuzzed saved-game bytes, as the cloud save does. Whatever is
// accepted must write back to bytes that read again as the same record, and each completion key must
// read as its first entry, the one a lookup finds.
#include "content/PlayMode.hpp"
#include "content/UserData.hpp"
#include "util/SavedGameBytes.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Compared through the record's own saved-game description, so a member added to the record is
// compared without touching this target.
bool SameRecord(const content::UserData& a, const content::UserData& b) {
    return a.ToNrbfObject() == b.ToNrbfObject();
}

// For an entry keyed "<id>_THEME_BASIC" or "<id>_THEME_MASTER", the lookup by picture id and level
// must give the first entry of that key.
void CheckLookups(const content::UserData& record) {
    if (!record.CompletePuzzleDic()) {
        return;
    }
    std::set<std::string> seen;
    for (const auto& [key, completed] : *record.CompletePuzzleDic()) {
        if (!seen.insert(key).second) {
            continue;
        }
        for (const content::PlayMode level :
             {content::PlayMode::THEME_BASIC, content::PlayMode::THEME_MASTER}) {
            const std::string suffix = content::UserData::PuzzleKey(level, "");
            if (key.ends_with(suffix)) {
                const std::string_view id(key.data(), key.size() - suffix.size());
                if (record.IsCompleteThemePuzzle(level, id) != completed) {
                    __builtin_trap();
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::vector<std::uint8_t>> bytes(std::in_place, data, data + size);
    auto read = ObjectUtil::FromByteArray<content::UserData>(bytes);
    if (!read) {
        return 0;
    }
    // Present bytes always give a record or an error, never "no data".
    if (!read.Value()) {
        __builtin_trap();
    }
    const content::UserData& record = *read.Value();
    CheckLookups(record);
    auto written = ObjectUtil::ToByteArray(&record);
    if (!written || !written.Value()) {
        __builtin_trap();
    }
    auto again = ObjectUtil::FromByteArray<content::UserData>(written.Value());
    if (!again || !again.Value() || !SameRecord(*again.Value(), record)) {
        __builtin_trap();
    }
    return 0;
}
