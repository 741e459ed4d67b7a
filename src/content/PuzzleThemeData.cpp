/*
 * Takes the name and the image pointer by value and moves them in, so callers may pass temporaries
 * cheaply.
 */
#include "content/PuzzleThemeData.hpp"

namespace content {

PuzzleThemeData::PuzzleThemeData(std::string themeName, std::shared_ptr<const host::Sprite> themeMainImage,
                                 std::int32_t sortNumber)
    : _themeName(std::move(themeName)), _themeMainImage(std::move(themeMainImage)), _sortNumber(sortNumber) {}

} // namespace content
