/*
 * Checks that Result carries either a value, even one that can only be moved, or a Failure whose
 * message reaches the outer caller unaltered through a function returning a different Result type.
 */
#include "host/Result.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace host {
namespace {

// Two steps, the second passing on the first's failure unchanged, as the loaders do.
Result<std::unique_ptr<int>> ReadNumber(const std::string& text) {
    // Empty text needs its own test, since find_first_not_of finds nothing in it and std::stoi
    // would throw.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return Failure{"'" + text + "' is not a number"};
    }
    return std::make_unique<int>(std::stoi(text));
}

Result<void> CheckSmall(const std::string& text) {
    auto number = ReadNumber(text);
    if (!number) {
        return number.Error();
    }
    if (*number.Value() > 9) {
        return Failure{text + " is more than 9"};
    }
    return {};
}

TEST(ResultTest, CarriesAMoveOnlyValueOrTheFirstFailureUnchanged) {
    Result<std::unique_ptr<int>> number = ReadNumber("42");
    ASSERT_TRUE(number);
    // Value is called on an rvalue so that the unique_ptr can be moved out; it cannot be copied.
    std::unique_ptr<int> taken = std::move(number).Value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 42);

    struct Case {
        std::string text;
        bool ok;
        std::string message;
    };
    // 12 fails in CheckSmall itself, while x1 and the empty text fail in ReadNumber.
    for (const Case& c : {Case{"7", true, ""}, Case{"12", false, "12 is more than 9"},
                          Case{"x1", false, "'x1' is not a number"}, Case{"", false, "'' is not a number"}}) {
        const Result<void> checked = CheckSmall(c.text);
        EXPECT_EQ(checked.HasValue(), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(checked.Error().message, c.message);
        }
    }
}

} // namespace
} // namespace host
