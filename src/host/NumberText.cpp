/*
 * Writes floating-point numbers as short text and reads text back under strict rules. Writing a
 * finite value searches for the fewest digits that read back equal, lays them out in fixed and
 * scientific form and keeps the shorter. Reading first rejects forms that the C functions would
 * accept but this parser does not, then requires the whole text to be consumed.
 */
#include "host/NumberText.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace host {

namespace {

// The shortest digits that read back as `value` (its type's precision at most), and the decimal
// exponent of the first one: value = d.ddd × 10^exponent.
template <typename Number> void ShortestDigits(Number value, std::string& digits, int& exponent) {
    // Expects a positive finite value, since "inf" and "nan" have no exponent to find. For 1500
    // the first try, "2e+03", reads back wrong and the second, "1.5e+03", matches, giving digits
    // "15" and exponent 3.
    char buffer[64];
    for (int precision = 0; precision < std::numeric_limits<Number>::max_digits10; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
        // A float must be read back as a float: 0.1f matches "1e-01" through `strtof`, but as a
        // double it would need many more digits.
        const bool same = std::is_same_v<Number, float> ? std::strtof(buffer, nullptr) == value
                                                        : std::strtod(buffer, nullptr) == value;
        if (same) {
            break;
        }
    }
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    digits.clear();
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits += text[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    exponent = std::atoi(text.c_str() + e + 1);
}

template <typename Number> std::string ShortestText(Number value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    // Taken from the sign bit rather than a comparison, so negative zero keeps its minus.
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return sign + "inf";
    }
    if (value == 0) {
        return sign + "0";
    }
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(value), digits, exponent);
    const int count = static_cast<int>(digits.size());
    std::string scientific = digits.substr(0, 1);
    if (count > 1) {
        scientific += "." + digits.substr(1);
    }
    // The exponent has at least two digits, as printf writes it: "1e+05", "1.5e-07".
    const int magnitude = std::abs(exponent);
    scientific +=
        (exponent < 0 ? "e-" : "e+") + std::string(magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    std::string fixed;
    // Digits "15" with exponent -4 get three zeros after the point: "0.00015".
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number written out has its exact digits, as printf gives them, not zeros.
        fixed = NumberText::Fixed(std::fabs(static_cast<double>(value)), 0);
    } else {
        // The point falls inside the digits: "12345" with exponent 2 becomes "123.45".
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    // A tie goes to the fixed form: 10000 stays "10000" because "1e+04" is just as long, while
    // 100000 becomes "1e+05".
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

} // namespace

std::string NumberText::Shortest(double value) {
    return ShortestText(value);
}

std::string NumberText::Shortest(float value) {
    return ShortestText(value);
}

std::string NumberText::Fixed(double value, int decimals) {
    // The first call only measures. The extra character holds the terminator that the second call
    // writes, and is removed afterwards.
    const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.pop_back();
    return text;
}

namespace {

// The text, when it has std::from_chars's form of a number; strtod and strtof read more.
std::optional<std::string> NumberForm(std::string_view text) {
    // Only a minus may lead; a plus sign or white space, which `strtod` would skip, fails the test
    // of the first character.
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == start) {
        return std::nullopt;
    }
    const char first = text[start];
    const bool digitOrPoint = (first >= '0' && first <= '9') || first == '.';
    // Lets infinity and NaN through by first letter only; the C function judges the rest of the
    // word.
    const bool word = first == 'i' || first == 'I' || first == 'n' || first == 'N';
    const bool hex =
        text.size() > start + 1 && first == '0' && (text[start + 1] == 'x' || text[start + 1] == 'X');
    if ((!digitOrPoint && !word) || hex) {
        return std::nullopt;
    }
    return std::string(text);
}

// Read in full, and not past the type's range.
template <typename Number>
std::optional<Number> Parse(std::string_view text, Number (*read)(const char*, char**)) {
    const std::optional<std::string> form = NumberForm(text);
    if (!form) {
        return std::nullopt;
    }
    char* end = nullptr;
    // The C functions set `errno` on a range error but do not clear it, so an old ERANGE would
    // otherwise be taken for this call's.
    errno = 0;
    const Number value = read(form->c_str(), &end);
    // "1.5x" stops short of the end and fails. "1e999" overflows to infinity with ERANGE and
    // fails, while a written "inf" raises no error and passes, as does a value too small for the
    // type.
    if (end != form->c_str() + form->size() || (errno == ERANGE && std::isinf(value))) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> NumberText::ParseDouble(std::string_view text) {
    return Parse<double>(text, &std::strtod);
}

// Reads straight into float range, so "1e39" is refused here though `ParseDouble` accepts it.
std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return Parse<float>(text, &std::strtof);
}

} // namespace host
