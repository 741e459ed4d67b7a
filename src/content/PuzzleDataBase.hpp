#pragma once

#include "content/PuzzleImageData.hpp"
#include "content/PuzzleModeData.hpp"
#include "host/Result.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace host {
class ResourceStore;
}

namespace content {

// The catalogue root: every picture in authored order and the tuning of the three ways of playing.
// Read-only once loaded; the data manager indexes it.
class PuzzleDataBase {
public:
    // Where the game's catalogue lives in the resource store.
    static constexpr std::string_view PATH = "Data/PuzzleDataBase";
    // Bounds on authored content, so that a damaged pack cannot make the loader run away.
    static constexpr std::size_t MAX_PICTURES = 4096;
    static constexpr std::size_t MAX_PARTS_PER_PICTURE = 64;
    // What one screen may show decoded (RGBA) at once: the largest picture with its patches, and every
    // theme cover (the theme list shows them all). Pictures are decoded only while a screen shows them,
    // so this, not the size of the whole pack, is what a phone must hold.
    static constexpr std::uint64_t MAX_SCREEN_DECODED_BYTES = 64ULL << 20;

    PuzzleDataBase(std::vector<std::shared_ptr<const PuzzleImageData>> mainPuzzleData,
                   PuzzleModeData themeBasicModeData, PuzzleModeData themeMasterModeData,
                   PuzzleModeData challangeModeData);

    // Builds the catalogue from the records and sprites under `path` (the root record) and the paths it
    // names. Theme descriptors are shared: pictures naming the same theme path get the same descriptor.
    // A malformed record, a missing sprite, a duplicate picture id, an unknown difficulty or a screen
    // beyond MAX_SCREEN_DECODED_BYTES refuse the whole catalogue: the failure names the file, and the
    // error line "The puzzle catalogue is refused: " followed by it is logged once. Only the pictures'
    // headers are read here; their pixels are decoded when a screen shows them. A picture holds
    // PixelsPerUnit() pixels to a unit of PUZZLE_IMAGE_SIZE (its width over it), and its patches the same, so
    // that they are placed and sized in units whatever the pictures' density.
    static host::Result<std::shared_ptr<const PuzzleDataBase>> Load(host::ResourceStore& store,
                                                                    std::string_view path = PATH);

    // In authored order: the order of pictures within a theme and the order in which themes are met.
    const std::vector<std::shared_ptr<const PuzzleImageData>>& MainPuzzleData() const {
        return _mainPuzzleData;
    }
    const PuzzleModeData& ThemeBasicModeData() const { return _themeBasicModeData; }
    const PuzzleModeData& ThemeMasterModeData() const { return _themeMasterModeData; }
    const PuzzleModeData& ChallangeModeData() const { return _challangeModeData; }

private:
    std::vector<std::shared_ptr<const PuzzleImageData>> _mainPuzzleData;
    PuzzleModeData _themeBasicModeData;
    PuzzleModeData _themeMasterModeData;
    PuzzleModeData _challangeModeData;
};

} // namespace content
