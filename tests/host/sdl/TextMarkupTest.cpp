/*
 * Checks that colour markup parses into lines of spans, with a text and an optional colour per
 * span, and that tags which do not parse survive as plain text.
 */
#include "host/sdl/TextMarkup.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(TextMarkupTest, ColoursNestedSpansAndBreaksLines) {
    const auto lines = TextMarkup::Parse("Best <color=#FF8000>12 <color=#0000ff>pts</color>!</color>\nnext");
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 4u);
    EXPECT_EQ(lines[0][0].text, "Best ");
    EXPECT_FALSE(lines[0][0].color);
    EXPECT_EQ(lines[0][1].text, "12 ");
    // Hex pairs become fractions of 255: 80 is 128, so green is 128 / 255.
    EXPECT_EQ(lines[0][1].color, Color(1.0f, 128.0f / 255.0f, 0.0f));
    EXPECT_EQ(lines[0][2].text, "pts");
    EXPECT_EQ(lines[0][2].color, Color(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(lines[0][3].text, "!");
    // Closing the inner tag brings back the outer colour, not none.
    EXPECT_EQ(lines[0][3].color, Color(1.0f, 128.0f / 255.0f, 0.0f));
    ASSERT_EQ(lines[1].size(), 1u);
    EXPECT_FALSE(lines[1][0].color);
}

TEST(TextMarkupTest, KeepsMalformedTagsAsText) {
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"<color=#12345>x</color>", "<color=#12345>x</color>"},
        {"<color=#GGGGGG>x", "<color=#GGGGGG>x"},
        {"</color>x", "</color>x"},
        {"<color=#FFFFFF", "<color=#FFFFFF"},
        {"<b>x</b>", "<b>x</b>"},
        {"<color=#00FF00>open to the end", "open to the end"},
        {"a\n\nb", "a\n\nb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextMarkup::Plain(c.text), c.plain) << c.text;
    }
    // Two breaks in a row keep the empty line between them as a line without spans.
    EXPECT_TRUE(TextMarkup::Parse("a\n\nb")[1].empty());
}

} // namespace
} // namespace host
