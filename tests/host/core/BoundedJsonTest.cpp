/*
 * Checks that BoundedJson parses nesting up to its limit and refuses deeper or malformed text with
 * a message, even for input millions of brackets long.
 */
#include "host/BoundedJson.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

// Alternates arrays and objects so that both count towards the depth: Nested(3) gives [{"k":[1]}].
// The closers run backwards to match.
std::string Nested(int depth, const std::string& inside = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += i % 2 == 0 ? "[" : "{\"k\":";
    }
    text += inside;
    for (int i = depth - 1; i >= 0; --i) {
        text += i % 2 == 0 ? "]" : "}";
    }
    return text;
}

TEST(BoundedJsonTest, NestingIsBoundedAndStringsDoNotCount) {
    // Four leading closers would bring a counter that went below zero to 33 - 4 = 29, under the
    // limit of 32.
    const struct {
        const char* name;
        std::string text;
        bool parsed;
    } cases[] = {
        {"at the limit", Nested(BoundedJson::MAX_DEPTH), true},
        {"one past the limit", Nested(BoundedJson::MAX_DEPTH + 1), false},
        {"brackets inside a string", "[\"" + std::string(1000, '[') + "\\\"[{\"]", true},
        {"closers first do not hide depth", "]]]]" + Nested(BoundedJson::MAX_DEPTH + 1), false},
        {"five million deep, unclosed", std::string(5'000'000, '['), false},
        {"well nested but malformed", "[1,]", false},
    };
    for (const auto& c : cases) {
        const Result<nlohmann::json> parsed = BoundedJson::Parse(c.text);
        EXPECT_EQ(parsed.HasValue(), c.parsed) << c.name << ": " << (parsed ? "" : parsed.Error().message);
        EXPECT_TRUE(parsed || !parsed.Error().message.empty()) << c.name;
    }
    // Checks that the refusal names the depth limit, not just some syntax error.
    const Result<nlohmann::json> deep = BoundedJson::Parse(std::string(5'000'000, '['));
    ASSERT_FALSE(deep);
    EXPECT_NE(deep.Error().message.find("nested deeper than 32"), std::string::npos) << deep.Error().message;
}

} // namespace
} // namespace host
