/*
 * Checks the building blocks of the screens in two parts. The first computes contrast ratios
 * between palette colours and holds each listed pair to a minimum, one named test per pair. The
 * second builds buttons, counters and icons under a root object in a test world and looks at the
 * resulting objects: their positions, texts, touch handling and click sounds. Animation moves only
 * when a test ticks the world's frames, so the press test advances them itself between touching
 * and measuring.
 */
#include "ui/ScreenPieces.hpp"
#include "host/Button.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "host/Text.hpp"
#include "support/TestWorld.hpp"
#include "ui/Palette.hpp"
#include "ui/ScreenButton.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using host::Color;

// Turns an sRGB channel from 0 to 1 into linear light, as the WCAG contrast formula needs. Dark
// values lie on a straight line and the rest on a power curve: 0.5 becomes about 0.214.
float Channel(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so black gives 0 and white gives 1.
float Luminance(Color c) {
    return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}

// The lighter colour goes on top whichever way round the two are passed, so the ratio runs from 1
// for equal luminance to 1.05 / 0.05 = 21 for black and white.
float Contrast(Color a, Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct ColourPair {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    Color first;
    Color second;
    // The lowest ratio that still passes; a ratio equal to it is accepted.
    float minContrast;
};

// Colours a player must tell apart, and lettering on what it is drawn on.
const ColourPair PAIRS[] = {
    {"found_and_wrong", Palette::FOUND, Palette::WRONG, 2.5f},
    {"found_and_missed", Palette::FOUND, Palette::MISSED, 1.6f},
    {"warning_and_wrong", Palette::WARNING, Palette::WRONG, 2.0f},
    {"basic_and_master_cards", Palette::LEVEL_BASIC, Palette::LEVEL_MASTER, 1.5f},
    {"master_and_complete_cards", Palette::LEVEL_MASTER, Palette::LEVEL_COMPLETE, 1.4f},
    {"basic_and_complete_cards", Palette::LEVEL_BASIC, Palette::LEVEL_COMPLETE, 1.2f},
    {"ink_on_panel", Palette::INK, Palette::PANEL, 7.0f},
    {"ink_on_light_button", Palette::INK, Palette::BUTTON_LIGHT, 7.0f},
    {"soft_ink_on_panel", Palette::INK_SOFT, Palette::PANEL, 4.5f},
    {"light_text_on_backdrop", Palette::TEXT_LIGHT, Palette::BACKGROUND_TOP, 4.5f},
    {"light_text_on_accent", Palette::TEXT_LIGHT, Palette::ACCENT, 3.0f},
    {"light_text_on_cool_accent", Palette::TEXT_LIGHT, Palette::ACCENT_COOL, 3.0f},
    {"accent_on_panel", Palette::ACCENT, Palette::PANEL, 3.0f},
    {"master_title_on_master_card", Palette::LEVEL_MASTER_INK, Palette::LEVEL_MASTER, 4.5f},
    {"basic_title_on_basic_card", Palette::LEVEL_BASIC_INK, Palette::LEVEL_BASIC, 4.5f},
};

class PaletteContrast : public ::testing::TestWithParam<ColourPair> {};

TEST_P(PaletteContrast, PairsDifferInLightness) {
    const ColourPair& pair = GetParam();
    EXPECT_GE(Contrast(pair.first, pair.second), pair.minContrast);
}

INSTANTIATE_TEST_SUITE_P(Palette, PaletteContrast, ::testing::ValuesIn(PAIRS),
                         [](const auto& info) { return std::string(info.param.name); });

class ScreenPiecesTest : public ::testing::Test {
protected:
    ScreenPiecesTest() {
        host::ResourceStore::Instance().SetRoot(DUPLORA_TEST_ASSETS_DIR);
        root = host::Object::Create("Screen");
    }

    // Declared before root and constructed before the constructor's body runs, so the world
    // already exists when the root object is created.
    test::TestWorld world;
    host::Object* root = nullptr;
};

TEST_F(ScreenPiecesTest, ButtonsClickWithTheirSoundAndHoldTheirParts) {
    // Filled while the buttons are built, not when they are clicked: three buttons and a single
    // click leave three entries, in the order of creation. The callback must therefore be set
    // before the first button is made.
    std::vector<std::pair<host::Object*, std::string>> sounded;
    ScreenPieces::SetClickSound([&sounded](host::Object* button, const std::string& clipName) {
        sounded.emplace_back(button, clipName);
    });
    int clicks = 0;
    ScreenButton* wide = ScreenPieces::PrimaryButton(root, "Play", {0.0f, 0.0f}, {520.0f, 150.0f}, "Play",
                                                     "icon_play", [&clicks] { ++clicks; });
    ScreenButton* round =
        ScreenPieces::IconButton(root, "Share", {0.0f, 0.0f}, 120.0f, "icon_share", nullptr);
    ScreenButton* tall = ScreenPieces::SecondaryButton(root, "Theme", {0.0f, 0.0f}, {300.0f, 300.0f},
                                                       "Themes", "icon_theme", nullptr);

    ASSERT_TRUE(wide->Click());
    EXPECT_EQ(clicks, 1);
    // The callback refers to the local list `sounded`, so it must not stay installed once that
    // list is gone.
    ScreenPieces::SetClickSound(nullptr);
    // Each button is given its click sound once, on its own object.
    ASSERT_EQ(sounded.size(), 3U);
    EXPECT_EQ(sounded[0].first, wide->gameObject());
    EXPECT_EQ(sounded[0].second, ScreenPieces::FX_BUTTON_CLICK);
    EXPECT_EQ(wide->label()->text(), "Play");
    EXPECT_EQ(round->label(), nullptr);
    // Wide buttons put the icon left of the label, square ones above it.
    EXPECT_LT(wide->icon()->gameObject()->localPosition().x, wide->label()->gameObject()->localPosition().x);
    // The y axis points up here, so the icon above the label has the greater y.
    EXPECT_GT(tall->icon()->gameObject()->localPosition().y, tall->label()->gameObject()->localPosition().y);
    // Only the button takes the touch: its face, icon and label let it through.
    EXPECT_FALSE(wide->face()->raycastTarget());
    EXPECT_FALSE(wide->label()->raycastTarget());
}

TEST_F(ScreenPiecesTest, PressedButtonSinksAndSpringsBack) {
    ScreenButton* button =
        ScreenPieces::PrimaryButton(root, "Go", {0.0f, 0.0f}, {300.0f, 120.0f}, "Go", "", nullptr);
    button->OnPointerDown({});
    // The scale is animated, so the frames must pass before it is measured; ten are enough to
    // reach the pressed size and twenty to come back from it.
    world.TickFrames(10);
    EXPECT_NEAR(button->gameObject()->localScale().x, ScreenButton::PRESSED_SCALE, 1e-4f);
    button->OnPointerUp({});
    world.TickFrames(20);
    EXPECT_NEAR(button->gameObject()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(ScreenPiecesTest, CounterShowsItsValueBesideItsIcon) {
    host::Text* value =
        ScreenPieces::Counter(root, "Items", {0.0f, 0.0f}, {300.0f, 100.0f}, "icon_items", "x10");
    EXPECT_EQ(value->text(), "x10");
    // Counter returns only its text, so the icon is looked up by name among the children of the
    // object that holds both.
    host::Object* icon = value->gameObject()->parent()->Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_LT(icon->localPosition().x, value->gameObject()->localPosition().x);
}

TEST_F(ScreenPiecesTest, IconMissingFromThePackIsHiddenNotDrawnAsABox) {
    // An unknown name still yields an image object, so a caller can go on using the result; the
    // object is merely inactive.
    host::Image* missing = ScreenPieces::Icon(root, "Icon", {0.0f, 0.0f}, 96.0f, "no_such_icon");
    EXPECT_FALSE(missing->gameObject()->activeSelf());
}

} // namespace
