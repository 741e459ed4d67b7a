/*
 * Checks numbered placeholders with optional alignment and format string, as in {0,4} or {1:N0},
 * by comparing the formatted text with the expected one. Further tests cover malformed items, zero
 * under a hash pattern and integers too large for a double.
 */
#include "host/CompositeFormat.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace host {
namespace {

struct Case {
    const char* format;
    const char* expected;
};

TEST(CompositeFormatTest, FormatsItemsAlignmentsAndFormatStrings) {
    // Items 0 to 3 are 3, 1234567, 2.5 and "Animals". A positive width pads on the left, a
    // negative one on the right. F0 turns the tie 2.5 into 2, and a number format on text has no
    // effect.
    const Case cases[] = {
        {"{0} of {1}", "3 of 1234567"},
        {"[{0,4}] [{0,-4}]", "[   3] [3   ]"},
        {"{0:D3}", "003"},
        {"{2:F2} {2:F0} {2}", "2.50 2 2.5"},
        {"{1:N0} {1:N1}", "1,234,567 1,234,567.0"},
        {"{1:#,###} {1:#,##0}", "1,234,567 1,234,567"},
        {"{0:X} {0:x4}", "3 0003"},
        {"{{0}} {{{0}}}", "{0} {3}"},
        {"The <color=#FF0000>{3}</color> theme", "The <color=#FF0000>Animals</color> theme"},
        {"{3:F2}", "Animals"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat::Format(c.format, 3, 1234567, 2.5, "Animals"), c.expected) << c.format;
    }
    EXPECT_EQ(CompositeFormat::Format("{1}{0}{1}", 7, 123456), "1234567123456");
}

TEST(CompositeFormatTest, BadItemsAreKeptLiterally) {
    // With one argument, {1} is out of range and stays as written, as do items with a broken index
    // or alignment. An unusable format string is different: the item is still replaced, by the
    // plain value 5.
    const Case cases[] = {
        {"{1}", "{1}"},
        {"{x}", "{x}"},
        {"{0", "{0"},
        {"a}b", "a}b"},
        {"{-1}", "{-1}"},
        {"{0,x}", "{0,x}"},
        {"{0,99999}", "{0,99999}"},
        {"{0:F999}", "5"},
        {"{0:Q}", "5"},
        {"{}", "{}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat::Format(c.format, 5), c.expected) << c.format;
    }
}

TEST(CompositeFormatTest, ZeroWithHashPatternIsEmpty) {
    // The game's comma text relies on this and writes "0" itself.
    EXPECT_EQ(CompositeFormat::Format("{0:#,###}", 0), "");
    EXPECT_EQ(CompositeFormat::Format("{0:#,###}", -1234), "-1,234");
}

// Past 2^53 a double cannot hold every whole number: integers are formatted as integers.
TEST(CompositeFormatTest, LargeWholeNumbersKeepEveryDigit) {
    // This is 2^53 + 1; going through a double would turn the final 3 into a 2.
    const std::int64_t odd = 9007199254740993;
    EXPECT_EQ(CompositeFormat::Format("{0:#,###}", odd), "9,007,199,254,740,993");
    EXPECT_EQ(CompositeFormat::Format("{0:#,###}", INT64_MAX), "9,223,372,036,854,775,807");
    // The magnitude of INT64_MIN does not fit an int64, so the sign cannot be handled by plain
    // negation.
    EXPECT_EQ(CompositeFormat::Format("{0:#,###}", INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(CompositeFormat::Format("{0:#,###}", UINT64_MAX), "18,446,744,073,709,551,615");
    EXPECT_EQ(CompositeFormat::Format("{0:N2} {0:F1}", odd), "9,007,199,254,740,993.00 9007199254740993.0");
}

} // namespace
} // namespace host
