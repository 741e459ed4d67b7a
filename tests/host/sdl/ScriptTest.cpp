#include "host/sdl/Script.hpp"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

// Returns a reference into the result, so the result must outlive it. On a failed parse it records
// the error and returns an empty script, static so that the reference stays valid; the caller's
// check of the command count then ends the test.
const Script& Parsed(const Result<Script>& result) {
    if (!result) {
        ADD_FAILURE() << result.Error().message;
        static const Script empty;
        return empty;
    }
    return result.Value();
}

TEST(ScriptTest, ReadsEveryCommandWithItsArguments) {
    const auto result = Script::Parse("# a comment line\n"
                                      "wait 0.5\n"
                                      "wait-frames 3   # trailing comment\n"
                                      "wait-until-state \"Select Theme\" 4\n"
                                      "wait-until-state Home\n"
                                      "click Main/Home/ChallengeButton\n"
                                      "tap 960 540.5\n"
                                      "key back\n"
                                      "console \"Add Hint Item\"\n"
                                      "set \"Puzzle Token Extra Offset\" 12\n"
                                      "screenshot out/shot.png\n"
                                      "expect-state InGame\n"
                                      "expect-text Main/Label \"say \\\"hi\\\" # not a comment\"\n"
                                      "expect-active A/B\n"
                                      "\texpect-inactive A/C\r\n"
                                      "\n"
                                      "zoom 500 400 2.5\n"
                                      "drag 1 2 3.5 4\n"
                                      "quit",
                                      "run.txt");
    const Script& script = Parsed(result);
    // Of the 19 lines, the comment line and the blank line give no command, which leaves 17. This
    // has to be an ASSERT because the checks below index the list.
    ASSERT_EQ(script.Commands().size(), 17u);
    const auto& c = script.Commands();
    EXPECT_EQ(c[0].kind, Script::Kind::WAIT);
    EXPECT_DOUBLE_EQ(c[0].first, 0.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Script::Kind::WAIT_FRAMES);
    EXPECT_DOUBLE_EQ(c[1].first, 3.0);
    EXPECT_EQ(c[2].words, std::vector<std::string>{"Select Theme"});
    EXPECT_DOUBLE_EQ(c[2].first, 4.0);
    // With no timeout written, the default is stored in the same field as a given one.
    EXPECT_DOUBLE_EQ(c[3].first, Script::DEFAULT_STATE_TIMEOUT);
    EXPECT_EQ(c[4].words.front(), "Main/Home/ChallengeButton");
    EXPECT_DOUBLE_EQ(c[5].first, 960.0);
    EXPECT_DOUBLE_EQ(c[5].second, 540.5);
    EXPECT_EQ(c[6].kind, Script::Kind::KEY_BACK);
    EXPECT_EQ(c[7].words.front(), "Add Hint Item");
    // The value stays text here; it is not turned into a number.
    EXPECT_EQ(c[8].words, (std::vector<std::string>{"Puzzle Token Extra Offset", "12"}));
    EXPECT_EQ(c[10].kind, Script::Kind::EXPECT_STATE);
    // Inside quotes a backslash escapes a quote, and # does not start a comment.
    EXPECT_EQ(c[11].words, (std::vector<std::string>{"Main/Label", "say \"hi\" # not a comment"}));
    EXPECT_EQ(c[13].kind, Script::Kind::EXPECT_INACTIVE);
    // This line begins with a tab and ends in CRLF; neither may end up in the command or upset the
    // line count.
    EXPECT_EQ(c[13].line, 15);
    EXPECT_EQ(c[14].kind, Script::Kind::ZOOM);
    EXPECT_DOUBLE_EQ(c[14].third, 2.5);
    EXPECT_EQ(c[15].kind, Script::Kind::DRAG);
    EXPECT_DOUBLE_EQ(c[15].third, 3.5);
    EXPECT_DOUBLE_EQ(c[15].fourth, 4.0);
    EXPECT_EQ(c[16].kind, Script::Kind::QUIT);
    EXPECT_EQ(c[16].line, 19);
}

// A script with one fault, the line the error must name and a piece of text its message must
// contain.
struct BadLine {
    std::string text;
    int line;
    std::string says;
};

class ScriptErrorTest : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrorTest, NamesFileAndLine) {
    const BadLine& bad = GetParam();
    const auto result = Script::Parse(bad.text, "bad.script");
    ASSERT_FALSE(result) << bad.text;
    const Failure& error = result.Error();
    // rfind with position 0 can match only at the start, so the message must begin with the file
    // and line, such as "bad.script:2: " for the unknown command after a good one.
    EXPECT_EQ(error.message.rfind("bad.script:" + std::to_string(bad.line) + ": ", 0), 0u) << error.message;
    EXPECT_NE(error.message.find(bad.says), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Script, ScriptErrorTest,
    testing::Values(BadLine{"wait 1\njump 3\n", 2, "unknown command 'jump'"},
                    BadLine{"wait\n", 1, "too few arguments"}, BadLine{"quit now\n", 1, "too many arguments"},
                    BadLine{"wait 1s\n", 1, "not a number of seconds"}, BadLine{"wait -1\n", 1, "seconds"},
                    BadLine{"wait nan\n", 1, "seconds"}, BadLine{"wait 1e300\n", 1, "seconds"},
                    BadLine{"wait-frames 2.5\n", 1, "frame count"},
                    BadLine{"wait-frames -2\n", 1, "frame count"}, BadLine{"tap 10\n", 1, "too few"},
                    BadLine{"tap 10 inf\n", 1, "not a number"}, BadLine{"zoom 1 2 0\n", 1, "zoom factor"},
                    BadLine{"zoom 1 2 1e9\n", 1, "zoom factor"}, BadLine{"drag 1 2 3\n", 1, "too few"},
                    BadLine{"zoom-at A/B -2\n", 1, "zoom factor"}, BadLine{"key escape\n", 1, "unknown key"},
                    BadLine{"\n\nconsole \"Add Hint Item\n", 3, "unterminated"},
                    BadLine{"console \"a\"b\n", 1, "followed by a blank"},
                    BadLine{"click a\"b\n", 1, "quote"}, BadLine{"console \"a\\n\"\n", 1, "backslash"},
                    BadLine{"wait-until-state Home 3 4\n", 1, "too many"},
                    BadLine{std::string("wait 1\x01\n"), 1, "control character"},
                    BadLine{"wait 1\n" + std::string(Script::MAX_LINE_BYTES + 1, 'x'), 2, "longer than"}));

// The big file is all newlines, so no single line is too long and only the total size can be at
// fault.
TEST(ScriptTest, RefusesOversizedAndUnreadableFiles) {
    const auto big = Script::Parse(std::string(Script::MAX_FILE_BYTES + 1, '\n'), "big.script");
    ASSERT_FALSE(big);
    EXPECT_EQ(big.Error().message.rfind("big.script:0: ", 0), 0u) << big.Error().message;

    const auto missing = Script::Load("/nonexistent/duplora.script");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().message.find("/nonexistent/duplora.script:0: "), std::string::npos);
}

} // namespace
} // namespace host
