#pragma once

#include "host/Sprite.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace content {

// One theme descriptor. Pictures are grouped by the theme's name, not by the descriptor's identity.
class PuzzleThemeData {
public:
    PuzzleThemeData(std::string themeName, std::shared_ptr<const host::Sprite> themeMainImage,
                    std::int32_t sortNumber);

    const std::string& ThemeName() const { return _themeName; }
    // The cover shown on the theme's card.
    const std::shared_ptr<const host::Sprite>& ThemeMainImage() const { return _themeMainImage; }
    // Themes are listed in ascending order of it.
    std::int32_t SortNumber() const { return _sortNumber; }

private:
    std::string _themeName;
    std::shared_ptr<const host::Sprite> _themeMainImage;
    std::int32_t _sortNumber;
};

} // namespace content
