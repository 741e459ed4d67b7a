/*
 * Checks how text runs are cut into lines and shrunk to a box, with a fake measure whose widths
 * can be worked out by hand. The table cases call TextLayout::Make directly and compare line
 * texts, final size and fit, and a further test follows colour runs through a wrap. The last test
 * lays out a Text component in a test world and tells a reused layout from a new one by the
 * measure's call counter.
 */
#include "host/TextLayout.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/TextMeasure.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::TextLayout;

// Every character half as wide as the size, lines as high as the size: widths are easy to count.
class HalfWidthMeasure : public host::TextMeasure {
public:
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes C3 A9
    // make one character. At size 10, "aa bb" is 5 characters and 25 pixels wide.
    float Width(host::FontFace, int pixelSize, std::string_view text) override {
        ++calls;
        std::size_t characters = 0;
        for (const char c : text) {
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return static_cast<float>(characters) * static_cast<float>(pixelSize) * 0.5f;
    }
    float LineHeight(host::FontFace, int pixelSize) override { return static_cast<float>(pixelSize); }
    // Raised by Width alone; an unchanged count across a Layout call means that no width was
    // measured again.
    int calls = 0;
};

// Joins the pieces of each line, so run boundaries vanish and a blank line comes out as an empty
// string.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const TextLayout::Line& line : layout.lines()) {
        std::string text;
        for (const TextLayout::Piece& piece : line.pieces) {
            text += piece.text;
        }
        texts.push_back(text);
    }
    return texts;
}

struct WrapCase {
    const char* name;
    std::vector<std::string> runs;
    int size;
    // With 0 the text keeps its size even if it overflows; otherwise the size may go down to this
    // value. "aaaa bbbb" in a 45 x 10 box goes from 20 to 10: at 11 it is 49.5 wide, wraps, and
    // two lines are too high.
    int minSize;
    bool wrap;
    host::Vector2 box;
    std::vector<std::string> lines;
    int laidOutSize;
    // False when the text overflows at the size it ended with. At the minimum of 8, "aaaa bbbb
    // cccc" still needs two lines, 16 pixels in a box 10 high.
    bool fits;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, CutsIntoLines) {
    const WrapCase& c = GetParam();
    HalfWidthMeasure measure;
    TextLayout::Settings settings;
    settings.pixelSize = c.size;
    settings.minPixelSize = c.minSize;
    settings.wrap = c.wrap;
    settings.box = c.box;
    const TextLayout layout = TextLayout::Make(c.runs, settings, measure);
    EXPECT_EQ(LineTexts(layout), c.lines);
    EXPECT_EQ(layout.pixelSize(), c.laidOutSize);
    EXPECT_EQ(layout.fits(), c.fits);
}

// At size 10 a character is 5 pixels wide and a line 10 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"wraps_at_blanks_and_drops_them",
                 {"aa bb cc"},
                 10,
                 0,
                 true,
                 {30, 100},
                 {"aa bb", "cc"},
                 10,
                 true},
        WrapCase{"keeps_line_breaks", {"a\n\nb"}, 10, 0, true, {100, 100}, {"a", "", "b"}, 10, true},
        WrapCase{"cuts_a_long_word_between_characters",
                 {"abcdefghij"},
                 10,
                 0,
                 true,
                 {20, 100},
                 {"abcd", "efgh", "ij"},
                 10,
                 true},
        WrapCase{"cuts_between_utf8_characters",
                 {"\xC3\xA9\xC3\xA9\xC3\xA9"},
                 10,
                 0,
                 true,
                 {10, 100},
                 {"\xC3\xA9\xC3\xA9", "\xC3\xA9"},
                 10,
                 true},
        WrapCase{"a_word_goes_on_across_colour_runs",
                 {"ab", "cd ef"},
                 10,
                 0,
                 true,
                 {25, 100},
                 {"abcd", "ef"},
                 10,
                 true},
        WrapCase{"without_wrapping_a_long_line_overflows",
                 {"aa bb cc"},
                 10,
                 0,
                 false,
                 {30, 100},
                 {"aa bb cc"},
                 10,
                 false},
        WrapCase{"an_unbounded_box_never_wraps", {"aa bb cc"}, 10, 0, true, {0, 0}, {"aa bb cc"}, 10, true},
        WrapCase{
            "best_fit_shrinks_until_it_fits", {"aaaa bbbb"}, 20, 4, true, {45, 10}, {"aaaa bbbb"}, 10, true},
        WrapCase{"fits_only_at_the_minimum", {"aaaa bbbb"}, 20, 8, true, {39, 10}, {"aaaa bbbb"}, 8, true},
        WrapCase{"not_even_at_the_minimum",
                 {"aaaa bbbb cccc"},
                 20,
                 8,
                 true,
                 {39, 10},
                 {"aaaa bbbb", "cccc"},
                 8,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// "aa bb cc" would be 40 wide in a box of 30, so the line breaks before "cc". The blank inside the
// first line stays in its piece, while the one at the break is dropped and adds no width.
TEST(TextLayoutTest, PiecesKeepTheirColourRunAcrossAWrap) {
    HalfWidthMeasure measure;
    TextLayout::Settings settings;
    settings.pixelSize = 10;
    settings.box = {30.0f, 100.0f};
    const TextLayout layout = TextLayout::Make({"aa ", "bb cc"}, settings, measure);
    ASSERT_EQ(layout.lines().size(), 2u);
    ASSERT_EQ(layout.lines()[0].pieces.size(), 2u);
    EXPECT_EQ(layout.lines()[0].pieces[0].text, "aa ");
    EXPECT_EQ(layout.lines()[0].pieces[1].text, "bb");
    EXPECT_EQ(layout.lines()[0].pieces[1].run, 1u);
    EXPECT_FLOAT_EQ(layout.lines()[0].width, 25.0f);
    EXPECT_EQ(layout.lines()[1].pieces[0].run, 1u);
}

TEST(TextLayoutTest, ATextLaysOutOnceUntilItChangesAndWarnsOnceWhenClipped) {
    test::TestWorld world;
    host::Object* object = host::Object::Create("Message");
    object->SetSize({40.0f, 10.0f});
    auto* text = object->AddComponent<host::Text>();
    text->SetFontSize(20);
    text->SetBestFit(8);
    text->SetText("far too many words for this little box");
    HalfWidthMeasure measure;
    host::HostLogCapture log;

    // Even at the minimum size of 8 the 38 characters take 152 pixels, far more than the 40 x 10
    // box can hold.
    const TextLayout& first = text->Layout(text->Runs(), measure, 1.0f);
    EXPECT_FALSE(first.fits());
    const int calls = measure.calls;
    text->SetColor(host::Color(1.0f, 0.0f, 0.0f, 0.5f));
    text->Layout(text->Runs(), measure, 1.0f);
    EXPECT_EQ(measure.calls, calls) << "a colour change needs no new layout";

    // One pixel more changes the box, so the text is measured again. It still does not fit, yet
    // the warning count must stay at one.
    object->SetSize({41.0f, 10.0f});
    text->Layout(text->Runs(), measure, 1.0f);
    EXPECT_GT(measure.calls, calls);
    EXPECT_EQ(log.Count("Text does not fit its rectangle"), 1u);
    EXPECT_EQ(log.Count("Message"), 1u);
}

} // namespace
