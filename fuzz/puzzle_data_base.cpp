// Loads the puzzle catalogue from fuzzed records through the resource store, as the game does. The
// input is up to three records separated by NUL bytes (which JSON text cannot hold): the root record
// "Data/PuzzleDataBase", a picture record "Data/P" and a theme record "Data/T". Records may name the
// sprite "S"; every other sprite path is simply missing. A catalogue is refused or comes out whole:
// every picture with its theme and sprites, within the bounds, with ids of its own and finite part
// positions.
#include "FuzzAssetFolder.hpp"

#include "content/PuzzleDataBase.hpp"
#include "host/ResourceStore.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> RECORD_FILES = {"Data/PuzzleDataBase.json", "Data/P.json",
                                                          "Data/T.json"};

// Writes each record file; records the input does not reach are written empty, so none is left over
// from an earlier input.
void WriteRecords(std::span<const std::uint8_t> input) {
    for (const std::string_view file : RECORD_FILES) {
        std::size_t end = 0;
        while (end < input.size() && input[end] != 0) {
            ++end;
        }
        FuzzAssetFolder::Instance().Write(file, input.first(end));
        input = input.subspan(end < input.size() ? end + 1 : end);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteRecords(std::span<const std::uint8_t>(data, size));
    host::ResourceStore store(FuzzAssetFolder::Instance().Root());
    const auto loaded = content::PuzzleDataBase::Load(store);
    if (!loaded) {
        return 0;
    }
    const auto& catalogue = loaded.Value();
    if (catalogue->MainPuzzleData().size() > content::PuzzleDataBase::MAX_PICTURES) {
        __builtin_trap();
    }
    std::set<std::string> ids;
    for (const auto& picture : catalogue->MainPuzzleData()) {
        if (!picture || !picture->PuzzleThemeData() || !picture->PuzzleThemeData()->ThemeMainImage() ||
            !picture->ImageSprite() || !ids.insert(picture->Id()).second ||
            picture->PuzzleImageParts().size() > content::PuzzleDataBase::MAX_PARTS_PER_PICTURE) {
            __builtin_trap();
        }
        for (const auto& part : picture->PuzzleImageParts()) {
            // A position is read as doubles; one beyond float's range must be refused, not become infinite.
            if (!part.PartSprite() || !std::isfinite(part.Position().x) ||
                !std::isfinite(part.Position().y)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
