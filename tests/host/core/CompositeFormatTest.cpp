#include "host/CompositeFormat.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

struct Case {
    const char* format;
    const char* expected;
};

TEST(CompositeFormatTest, FormatsItemsAlignmentsAndFormatStrings) {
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

} // namespace
} // namespace host
