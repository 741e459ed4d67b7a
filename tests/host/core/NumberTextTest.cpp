/*
 * Checks how NumberText writes and parses floating-point numbers. Shortest texts are compared with
 * those of std::to_chars, for picked values and for random bit patterns in both widths. Fixed
 * texts and parsed values are compared with results written out here, where nullopt stands for a
 * refused text.
 */
#include "host/NumberText.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Without a format or precision, to_chars gives the shortest text that reads back as the same
// value in that width. It writes no terminator, so the string ends at result.ptr.
template <typename Number> std::string Library(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Copies the bits as they are, where a cast would convert the integer's value. A float takes the
// low 32 bits.
template <typename Number> Number FromBits(std::uint64_t bits) {
    Number value;
    if constexpr (sizeof(Number) == 4) {
        const auto narrow = static_cast<std::uint32_t>(bits);
        std::memcpy(&value, &narrow, sizeof value);
    } else {
        std::memcpy(&value, &bits, sizeof value);
    }
    return value;
}

// The texts are the standard library's, over every kind of value: whole, tiny, huge, subnormal, and
// values of random bits, in both widths.
TEST(NumberText, ShortestTextsAreTheStandardLibrarys) {
    for (const double value : {0.0, -0.0, 1.0, 100000.0, 1e21, 1e22, 123456789012.0, 0.1, 0.3, 1.0 / 3.0,
                               5e-324, 1e-5, 0.0001, 2.5e-7, 1.7976931348623157e308, -42.125}) {
        EXPECT_EQ(host::NumberText::Shortest(value), Library(value)) << value;
        EXPECT_EQ(host::NumberText::Shortest(static_cast<float>(value)), Library(static_cast<float>(value)))
            << value;
    }
    // The fixed seed repeats the same values on each run, and a failure prints the bits it came
    // from.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        const auto wide = FromBits<double>(bits);
        const auto narrow = FromBits<float>(bits);
        // Random bits can also form infinities and NaNs, which are left out of the comparison.
        if (std::isfinite(wide)) {
            ASSERT_EQ(host::NumberText::Shortest(wide), Library(wide)) << bits;
        }
        if (std::isfinite(narrow)) {
            ASSERT_EQ(host::NumberText::Shortest(narrow), Library(narrow)) << bits;
        }
    }
}

TEST(NumberText, FixedTextsRoundToTheDecimalsAsked) {
    // 2.5 and -0.125 are exact ties and go to the even digit. 1.005 has no exact double and is
    // stored slightly below, so it rounds down.
    EXPECT_EQ(host::NumberText::Fixed(2.5, 0), "2");
    EXPECT_EQ(host::NumberText::Fixed(1.005, 2), "1.00");
    EXPECT_EQ(host::NumberText::Fixed(-0.125, 2), "-0.12");
    EXPECT_EQ(host::NumberText::Fixed(1e20, 1), "100000000000000000000.0");
}

// Only what std::from_chars reads in full is a number.
TEST(NumberText, ParsesOnlyWholeNumberTexts) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // A number too small for a double reads as 0, but one too large is refused.
    for (const Case& c : {Case{"1.5", 1.5}, Case{"-2e3", -2000.0}, Case{".5", 0.5}, Case{"1e-400", 0.0},
                          Case{"", std::nullopt}, Case{" 1", std::nullopt}, Case{"+1", std::nullopt},
                          Case{"0x10", std::nullopt}, Case{"1.5s", std::nullopt}, Case{"-", std::nullopt},
                          Case{"1e400", std::nullopt}}) {
        EXPECT_EQ(host::NumberText::ParseDouble(c.text), c.value) << c.text;
    }
    EXPECT_TRUE(std::isinf(*host::NumberText::ParseDouble("-inf")));
    // A NaN is unequal even to itself, so it cannot be a case in the table above.
    EXPECT_TRUE(std::isnan(*host::NumberText::ParseDouble("nan")));
    EXPECT_EQ(host::NumberText::ParseFloat("0.1"), 0.1f);
    // A double could hold 1e39, but a float ends near 3.4e38: the range is that of the type asked
    // for.
    EXPECT_EQ(host::NumberText::ParseFloat("1e39"), std::nullopt);
}

} // namespace
