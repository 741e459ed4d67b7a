#pragma once

#include "host/Sprite.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace content {

// A theme's summary for its card, made afresh at every request and owned by the caller.
struct ThemeInfo {
    std::string themeName;
    std::shared_ptr<const host::Sprite> themeMainImage;
    std::int32_t totalCount = 0;
    std::int32_t basicCompletedCount = 0;
    std::int32_t masterCompletedCount = 0;
    std::int32_t sortNumber = 0;
};

} // namespace content
