/*
 * Checks three groups of text helpers: colours from HTML notation, numbers with thousands
 * separators, and values that follow a name on the command line. The first two are plain tables of
 * input and expected output. The command-line test stores its arguments in SystemUtil first, looks
 * them up and clears them at the end.
 */
#include "util/SystemUtil.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace test {
namespace {

TEST(SystemUtil, HexToColorReadsHtmlColourTexts) {
    struct Case {
        const char* text;
        host::Color expected;
    };
    // Unreadable text gives transparent black. "#0000" is valid and gives the same colour, so the
    // result alone cannot tell the two apart.
    const host::Color none(0.0f, 0.0f, 0.0f, 0.0f);
    // Short forms double each digit: F80 becomes FF, 88, 00, and 0x88 is 136. A missing alpha
    // means 1, and an alpha of 80 is 128 of 255.
    for (const Case& c : {
             Case{"#FF0000", {1.0f, 0.0f, 0.0f, 1.0f}},
             Case{"#00ff0080", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
             Case{"#F80", {1.0f, 136.0f / 255.0f, 0.0f, 1.0f}},
             Case{"#0000", {0.0f, 0.0f, 0.0f, 0.0f}},
             Case{"Red", {1.0f, 0.0f, 0.0f, 1.0f}},
             Case{"darkblue", {0.0f, 0.0f, 160.0f / 255.0f, 1.0f}},
             Case{"#12345", none},
             Case{"#GG0000", none},
             Case{"FF0000", none},
             Case{"", none},
             Case{"#", none},
             Case{"ultraviolet", none},
         }) {
        const host::Color color = SystemUtil::HexToColor(c.text);
        EXPECT_FLOAT_EQ(color.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(color.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(color.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(color.a, c.expected.a) << c.text;
    }
}

TEST(SystemUtil, CommaTextGroupsThousands) {
    EXPECT_EQ(SystemUtil::GetCommaText(0), "0");
    EXPECT_EQ(SystemUtil::GetCommaText(7), "7");
    EXPECT_EQ(SystemUtil::GetCommaText(999), "999");
    EXPECT_EQ(SystemUtil::GetCommaText(1000), "1,000");
    EXPECT_EQ(SystemUtil::GetCommaText(1234567), "1,234,567");
    EXPECT_EQ(SystemUtil::GetCommaText(-1234), "-1,234");
    // This is 2^53 + 1, which a double cannot hold, so the grouping must work on the integer
    // itself.
    EXPECT_EQ(SystemUtil::GetCommaText(9007199254740993), "9,007,199,254,740,993");
    EXPECT_EQ(SystemUtil::GetCommaText(INT64_MAX), "9,223,372,036,854,775,807");
}

TEST(SystemUtil, CommandLineValuesFollowTheirNames) {
    SystemUtil::SetCommandLineArgs({"duplora", "-fps", "30", "-scale", "1.5", "-bad", "3x", "-last"});
    EXPECT_TRUE(SystemUtil::HasCommandLineArg("-fps"));
    EXPECT_FALSE(SystemUtil::HasCommandLineArg("-FPS"));
    // The type of the default selects the type to parse: an int here, a float on the next line.
    EXPECT_EQ(SystemUtil::GetCommandLineArgValue("-fps", 60), 30);
    EXPECT_FLOAT_EQ(SystemUtil::GetCommandLineArgValue("-scale", 1.0f), 1.5f);
    // The default comes back when the value is not wholly a number, when nothing follows the name,
    // and when the name is absent.
    EXPECT_EQ(SystemUtil::GetCommandLineArgValue("-bad", 5), 5);
    EXPECT_EQ(SystemUtil::GetCommandLineArgValue("-last", 5), 5);
    EXPECT_EQ(SystemUtil::GetCommandLineArgValue("-absent", 5), 5);
    // The arguments outlive the test inside SystemUtil, so they are cleared for whatever runs
    // next.
    SystemUtil::SetCommandLineArgs({});
}

} // namespace
} // namespace test
