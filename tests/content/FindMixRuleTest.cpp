/*
 * Pins down which difficulties each mix rule admits, and the stored numbers and spellings of the
 * catalogue's enumerations. The table-driven test casts raw integers to the rule type, so it also
 * covers values that no member has; the plain test compares numbers and names one by one.
 */
#include "content/FindMixRule.hpp"
#include "content/PlayMode.hpp"

#include <gtest/gtest.h>

#include <string>

namespace content {
namespace {

// The decimal digits of a member's value stand for difficulties, 1 for easy, 2 for normal and 3
// for hard: 13 admits easy and hard but not normal.
struct AdmissionCase {
    std::int32_t rule;
    bool easy;
    bool normal;
    bool hard;
};

class FindMixRuleAdmission : public ::testing::TestWithParam<AdmissionCase> {};

TEST_P(FindMixRuleAdmission, AdmitsTheDifficultiesOfItsDigits) {
    const AdmissionCase& c = GetParam();
    const auto rule = static_cast<FindMixRule>(c.rule);
    EXPECT_EQ(FindMixRuleUtil::IsAdmitted(rule, ImageDifficulty::EASY), c.easy);
    EXPECT_EQ(FindMixRuleUtil::IsAdmitted(rule, ImageDifficulty::NORMAL), c.normal);
    EXPECT_EQ(FindMixRuleUtil::IsAdmitted(rule, ImageDifficulty::HARD), c.hard);
}

// Stored values outside the four members (0, 99, 21, negative) admit every difficulty, like easy_nomal_hard.
INSTANTIATE_TEST_SUITE_P(
    Table, FindMixRuleAdmission,
    ::testing::Values(AdmissionCase{12, true, true, false}, AdmissionCase{13, true, false, true},
                      AdmissionCase{23, false, true, true}, AdmissionCase{123, true, true, true},
                      AdmissionCase{0, true, true, true}, AdmissionCase{99, true, true, true},
                      AdmissionCase{21, true, true, true}, AdmissionCase{-12, true, true, true}),
    [](const auto& info) {
        // A minus sign is not allowed in a test name, so -12 becomes `rule_12_negative`, which
        // also keeps it distinct from `rule_12`.
        return "rule_" + std::to_string(info.param.rule < 0 ? -info.param.rule : info.param.rule) +
               (info.param.rule < 0 ? "_negative" : "");
    });

TEST(CatalogueVocabulary, StoredValuesAndNamesStayAsAuthored) {
    EXPECT_EQ(static_cast<int>(FindMixRule::easy_nomal), 12);
    EXPECT_EQ(static_cast<int>(FindMixRule::nomal_hard), 23);
    EXPECT_EQ(static_cast<int>(FindMixRule::easy_hard), 13);
    EXPECT_EQ(static_cast<int>(FindMixRule::easy_nomal_hard), 123);
    // Names are compared as text, so respelling one in the name lookup fails here.
    EXPECT_EQ(NameOf(FindMixRule::nomal_hard), "nomal_hard");
    EXPECT_EQ(NameOf(static_cast<FindMixRule>(99)), "");
    EXPECT_EQ(static_cast<int>(PlayMode::CHALLANGE), 2);
    EXPECT_EQ(NameOf(PlayMode::THEME_MASTER), "THEME_MASTER");
    EXPECT_EQ(NameOf(PlayMode::CHALLANGE), "CHALLANGE");
    // `HARD` has the value 2 although its digit in a rule is 3, so the two numberings must not be
    // mixed. Numbers outside the range give an empty result, not a default difficulty.
    EXPECT_EQ(ImageDifficultyFromValue(2), ImageDifficulty::HARD);
    EXPECT_FALSE(ImageDifficultyFromValue(3).has_value());
    EXPECT_FALSE(ImageDifficultyFromValue(-1).has_value());
}

} // namespace
} // namespace content
