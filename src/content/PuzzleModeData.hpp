#pragma once

#include "content/FindMixRule.hpp"
#include "content/PlayMode.hpp"

#include <cstdint>

namespace content {

// The tuning of one way of playing, as authored in the catalogue.
class PuzzleModeData {
public:
    struct Values {
        content::PlayMode playMode = content::PlayMode::THEME_BASIC;
        float limitTime = 0.0f;
        std::int32_t findMinCount = 0;
        std::int32_t findMaxCount = 0;
        content::FindMixRule findMixRule = content::FindMixRule::easy_nomal_hard;
        float roundTimeBonus = 0.0f;
        float roundTimePenalty = 0.0f;
        float adTimeBonus = 0.0f;
    };

    PuzzleModeData() = default;
    explicit PuzzleModeData(const Values& values) : _values(values) {}

    content::PlayMode PlayMode() const { return _values.playMode; }
    // Seconds; the countdown's maximum, filled at the start of play.
    float LimitTime() const { return _values.limitTime; }
    // A round uses between these many differences, both included, capped by the admitted parts.
    std::int32_t FindMinCount() const { return _values.findMinCount; }
    std::int32_t FindMaxCount() const { return _values.findMaxCount; }
    // May hold a stored value outside the four members; such a rule admits every difficulty.
    content::FindMixRule FindMixRule() const { return _values.findMixRule; }
    // Seconds added when a round is cleared.
    float RoundTimeBonus() const { return _values.roundTimeBonus; }
    // Seconds taken on a wrong tap.
    float RoundTimePenalty() const { return _values.roundTimePenalty; }
    // Seconds; part of the stored record, read by no operation.
    float AdTimeBonus() const { return _values.adTimeBonus; }

private:
    Values _values;
};

} // namespace content
