/*
 * Checks how colour markup is split into runs of text with a colour each. The table cases compare
 * the run texts and, where one is named, the run in the tag's colour; malformed or stray tags must
 * come back as plain text. A separate test covers a tag with its own alpha.
 */
#include "host/Text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Color;
using host::Text;

struct MarkupCase {
    const char* name;
    std::string text;
    std::vector<std::string> runs;
    int colouredRun; // index of the run in the tag colour, or -1
};

class TextMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(TextMarkupTest, SplitsIntoRuns) {
    const MarkupCase& c = GetParam();
    const auto runs = Text::ParseMarkup(c.text, Color::white);
    std::vector<std::string> texts;
    for (const auto& run : runs) {
        texts.push_back(run.text);
    }
    EXPECT_EQ(texts, c.runs);
    if (c.colouredRun >= 0) {
        EXPECT_EQ(runs[c.colouredRun].color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextMarkupTest,
    ::testing::Values(
        MarkupCase{"plain", "Hurry Up", {"Hurry Up"}, -1},
        MarkupCase{"coloured", "Score <color=#FF0000>12</color>!", {"Score ", "12", "!"}, 1},
        MarkupCase{"line break kept", "<color=#ff0000>a\nb</color>", {"a\nb"}, 0},
        MarkupCase{"bad colour drawn as text", "<color=#GG0000>x</color>", {"<color=#GG0000>x</color>"}, -1},
        MarkupCase{"stray close drawn as text", "x</color>", {"x</color>"}, -1},
        MarkupCase{"unterminated tag drawn as text", "<color=#FF0000", {"<color=#FF0000"}, -1},
        MarkupCase{"open colour runs to the end", "a<color=#FF0000>b", {"a", "b"}, 1}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "line break kept" becomes
        // "line_break_kept". Two case names must not become equal this way.
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

// The last two hex digits are the alpha: 0x80 is 128, so the run gets 0.5 * 128 / 255, about
// 0.251.
TEST(TextTest, TagAlphaMultipliesTheBaseAlpha) {
    const auto runs = Text::ParseMarkup("<color=#00FF0080>x</color>", Color::white.WithAlpha(0.5f));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128.0f / 255.0f, 1e-6f);
}

} // namespace
