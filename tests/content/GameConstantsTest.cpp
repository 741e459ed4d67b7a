// The shared values other parts rely on by value: board geometry, the invisible tint, the share text
// and the console variables a developer changes while the game runs.

#include "content/GameConstants.hpp"
#include "content/CommonConstants.hpp"
#include "content/InGameVariables.hpp"
#include "host/Console.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using content::CommonConstants;
using content::GameConstants;
using content::InGameVariables;

// 1.85546875 is 475/256, which a float holds without rounding, so EXPECT_EQ can compare exactly.
// The products fit as well: 100 times the rate is 185.546875 to the last bit. A source 512 pixels
// wide comes out 950 wide.
TEST(GameConstants, PictureScaleIsExactlyTheDisplayedOverTheSourceWidth) {
    EXPECT_EQ(GameConstants::PUZZLE_IMAGE_SIZE_RATE, 1.85546875f);
    // A part 100 pixels right and 50 down lands at the scaled place on the board.
    EXPECT_EQ(100.0f * GameConstants::PUZZLE_IMAGE_SIZE_RATE, 185.546875f);
    EXPECT_EQ(-50.0f * GameConstants::PUZZLE_IMAGE_SIZE_RATE, -92.7734375f);
}

// The product is taken channel by channel: red, green and blue stay as they are and alpha goes to
// zero, so 0.8 becomes 0 while 0.25, 0.5 and 0.75 survive.
TEST(GameConstants, TransparentKeepsTheTintAndHidesIt) {
    EXPECT_EQ(host::Color::white * GameConstants::TRANSPARENT, host::Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(host::Color(0.25f, 0.5f, 0.75f, 0.8f) * GameConstants::TRANSPARENT,
              host::Color(0.25f, 0.5f, 0.75f, 0.0f));
}

TEST(CommonConstants, ShareTextHasOneBlankEachSideOfTheLineBreaksAndEndsAtTheQueryKey) {
    const std::string& text = CommonConstants::SHARE_APPLINK_MSG;
    // With position 0, rfind can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(text.rfind("Find different points in the two pictures !! \"Duplora\" \n\n https://", 0), 0U)
        << text;
    const std::string end = "/store/apps/details?id=";
    // Stops the test on a shorter text, where the unsigned subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

struct ConsoleCase {
    const char* name;
    host::Console::Value defaultValue;
    const char* changed;
};

class InGameVariablesConsole : public testing::TestWithParam<ConsoleCase> {
protected:
    // The console is one shared instance, so a value left changed would reach later tests.
    // TearDown runs even when an ASSERT ends the body early.
    void TearDown() override { host::Console::Instance().ResetToDefault(GetParam().name); }
};

TEST_P(InGameVariablesConsole, RegisteredUnderItsNameWithItsDefaultAndChangeable) {
    const ConsoleCase& variable = GetParam();
    host::Console& console = host::Console::Instance();
    ASSERT_TRUE(console.HasVariable(variable.name));
    EXPECT_EQ(console.GetValue(variable.name), variable.defaultValue);
    EXPECT_TRUE(console.SetValueFromText(variable.name, variable.changed));
    EXPECT_NE(console.GetValue(variable.name), variable.defaultValue);
}

INSTANTIATE_TEST_SUITE_P(Tuning, InGameVariablesConsole,
                         testing::Values(ConsoleCase{"Display debug Token Marker", false, "true"},
                                         ConsoleCase{"Puzzle Token Extra Offset", 5.0f, "7.5"},
                                         ConsoleCase{"Min Score for Interstitial Ad", 20, "30"}));

TEST(InGameVariables, ReadersAndListenersSeeAConsoleChangeAtOnce) {
    float heard = 0.0f;
    // The listener writes to a local through a reference, so it has to be removed before the test
    // returns.
    const int listener =
        InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET.AddListener([&heard](float value) { heard = value; });
    ASSERT_NE(listener, 0);
    EXPECT_TRUE(host::Console::Instance().ApplyAssignment("Puzzle Token Extra Offset=12"));
    EXPECT_EQ(heard, 12.0f);
    EXPECT_EQ(InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET.Value(), 12.0f);
    InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET.RemoveListener(listener);
    host::Console::Instance().ResetToDefault("Puzzle Token Extra Offset");
}

} // namespace
