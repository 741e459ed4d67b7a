#pragma once

#include "content/ImageDifficulty.hpp"

#include <cstdint>
#include <string_view>

namespace content {

// Which difficulties a round of a mode may use. The value's digits are the admitted difficulties
// counted from 1 (1 = easy, 2 = normal, 3 = hard); the values are stored in the content pack.
enum class FindMixRule : std::int32_t {
    easy_nomal = 12,
    nomal_hard = 23,
    easy_hard = 13,
    easy_nomal_hard = 123,
};

constexpr std::string_view NameOf(FindMixRule rule) {
    switch (rule) {
    case FindMixRule::easy_nomal:
        return "easy_nomal";
    case FindMixRule::nomal_hard:
        return "nomal_hard";
    case FindMixRule::easy_hard:
        return "easy_hard";
    case FindMixRule::easy_nomal_hard:
        return "easy_nomal_hard";
    }
    return "";
}

// The admission table of the mixing rules. It is shared by round composition, the home screen's
// challenge check and the authoring tool's pack check, so that all three agree on what a mode may use.
class FindMixRuleUtil {
public:
    // Whether a part of `difficulty` may be used under `rule`; a stored value outside the four members
    // admits every difficulty, as easy_nomal_hard does.
    static constexpr bool IsAdmitted(FindMixRule rule, ImageDifficulty difficulty) {
        switch (rule) {
        case FindMixRule::easy_nomal:
            return difficulty == ImageDifficulty::EASY || difficulty == ImageDifficulty::NORMAL;
        case FindMixRule::easy_hard:
            return difficulty == ImageDifficulty::EASY || difficulty == ImageDifficulty::HARD;
        case FindMixRule::nomal_hard:
            return difficulty == ImageDifficulty::NORMAL || difficulty == ImageDifficulty::HARD;
        case FindMixRule::easy_nomal_hard:
            return true;
        }
        return true;
    }
};

} // namespace content
