#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// Floating-point numbers to and from text, as std::to_chars and std::from_chars make and read them
// (the shortest text that reads back as the same value, in fixed or scientific notation, whichever
// is shorter; a whole text in the C locale's form). The web build's C++ library has those functions
// for whole numbers only; this serves both builds.
class NumberText {
public:
    static std::string Shortest(double value);
    static std::string Shortest(float value);
    // `decimals` digits after the point, rounded to nearest.
    static std::string Fixed(double value, int decimals);
    // The whole text as a number, or nothing: no blanks, no '+' and no hexadecimal form; "inf" and
    // "nan" are numbers, as for std::from_chars.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
};

} // namespace host
