#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace content {

// How hard one difference of a picture is to spot; stored in the content pack by value.
enum class ImageDifficulty : std::int32_t {
    EASY = 0,
    NORMAL = 1,
    HARD = 2,
};

constexpr std::string_view NameOf(ImageDifficulty difficulty) {
    switch (difficulty) {
    case ImageDifficulty::EASY:
        return "EASY";
    case ImageDifficulty::NORMAL:
        return "NORMAL";
    case ImageDifficulty::HARD:
        return "HARD";
    }
    return "";
}

// The difficulty a stored value names; absent for a value no member has, which the pack refuses.
constexpr std::optional<ImageDifficulty> ImageDifficultyFromValue(std::int64_t value) {
    if (value < static_cast<std::int64_t>(ImageDifficulty::EASY) ||
        value > static_cast<std::int64_t>(ImageDifficulty::HARD)) {
        return std::nullopt;
    }
    return static_cast<ImageDifficulty>(value);
}

} // namespace content
