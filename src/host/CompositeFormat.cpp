/*
 * Fills numbered items such as "{0,5:D3}" in a format string with the texts of the matching
 * arguments. The scanner walks the string once, copying plain characters and unescaping braces,
 * and splits each item into index, alignment and format string. The argument chosen by the index
 * turns itself into text according to the kind recorded when it was made, and the scanner pads the
 * result to the alignment. Nothing here reports an error: an unreadable item is copied through as
 * written, and a format string that does not apply gives the value's plain text.
 */
#include "host/CompositeFormat.hpp"

#include "host/NumberText.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace host {

namespace {

// Bounds that keep a hostile or mistaken format string from asking for huge texts.
constexpr int MAX_PRECISION = 30;
constexpr int MAX_ALIGNMENT = 1000;

// A float argument is stored widened to double, so it is narrowed back first. The shortest digits
// of the widened value would be those of a double: 0.1f would come out as 0.10000000149011612
// instead of 0.1.
std::string ShortestText(double value, bool singlePrecision) {
    return singlePrecision ? NumberText::Shortest(static_cast<float>(value)) : NumberText::Shortest(value);
}

std::string FixedText(double value, int decimals) {
    return NumberText::Fixed(value, decimals);
}

// Puts a ',' between each group of three digits of the integer part of a plain number text.
std::string Grouped(const std::string& text) {
    const std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) {
        end = text.size();
    }
    std::string result = text.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        result += text[i];
        // Digits left before the point after this one. For "-1234.5" start is 1 and end is 5, so
        // the '1' has three left and gets a comma, giving "-1,234.5"; the last digit has none left
        // and gets no trailing comma.
        const std::size_t remaining = end - i - 1;
        if (remaining > 0 && remaining % 3 == 0) {
            result += ',';
        }
    }
    result += text.substr(end);
    return result;
}

// A whole number's exact digits with `decimals` zeros after the point.
std::string WholeFixed(std::string digits, int decimals) {
    return decimals > 0 ? digits + "." + std::string(static_cast<std::size_t>(decimals), '0') : digits;
}

// The sign does not count towards the minimum: "-5" with a minimum of 3 becomes "-005". Longer
// numbers are not cut, and an empty text is filled up with zeros alone.
std::string ZeroPadded(std::string digits, int minimum) {
    const bool negative = !digits.empty() && digits[0] == '-';
    std::string body = negative ? digits.substr(1) : digits;
    if (static_cast<int>(body.size()) < minimum) {
        body.insert(0, static_cast<std::size_t>(minimum) - body.size(), '0');
    }
    return negative ? "-" + body : body;
}

// Accepts a text only when the whole of it is a decimal integer from 0 to the limit. Empty text,
// trailing characters, spaces, a leading '+' and values too big for an int give nothing.
std::optional<int> ParseBounded(std::string_view text, int limit) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0 || value > limit) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string CompositeFormat::Argument::Text() const {
    switch (_kind) {
    case Kind::SIGNED:
        return std::to_string(_signed);
    case Kind::UNSIGNED:
        return std::to_string(_unsigned);
    case Kind::FLOAT:
        return ShortestText(_double, true);
    case Kind::DOUBLE:
        return ShortestText(_double, false);
    case Kind::TEXT:
        break;
    }
    return _text;
}

std::string CompositeFormat::Argument::Text(std::string_view formatString) const {
    if (formatString.empty() || _kind == Kind::TEXT) {
        return Text();
    }
    const bool integral = _kind == Kind::SIGNED || _kind == Kind::UNSIGNED;
    const double number = _kind == Kind::SIGNED     ? static_cast<double>(_signed)
                          : _kind == Kind::UNSIGNED ? static_cast<double>(_unsigned)
                                                    : _double;

    // Custom patterns made only of '#', '0' and ',' (as "#,###" or "#,##0"): a whole number, grouped
    // when a ',' stands between placeholders, at least as many digits as there are '0's.
    if (formatString.find_first_not_of("#0,") == std::string_view::npos) {
        int zeros = 0;
        for (const char c : formatString) {
            zeros += c == '0' ? 1 : 0;
        }
        const bool grouping = formatString.find(',') != std::string_view::npos;
        std::string digits;
        if (integral) {
            // Whole numbers keep every digit: a double has only 53 bits of them.
            digits = (_kind == Kind::SIGNED ? _signed == 0 : _unsigned == 0) ? std::string() : Text();
        } else {
            // A zero has no digits of its own here, so the '0' placeholders alone decide what
            // shows: "#,###" gives an empty text and "#,##0" gives "0". Testing after rounding
            // covers -0.4 too, which would otherwise keep its minus sign.
            const double rounded = std::round(number);
            digits = rounded == 0.0 ? std::string() : FixedText(rounded, 0);
        }
        digits = ZeroPadded(digits, zeros);
        return grouping ? Grouped(digits) : digits;
    }

    const char letter = formatString[0];
    std::optional<int> precision;
    if (formatString.size() > 1) {
        // What follows the letter must be a number up to the maximum precision, so "F2" passes
        // while "F99" and whole words fall back to the plain text.
        precision = ParseBounded(formatString.substr(1), MAX_PRECISION);
        if (!precision) {
            return Text();
        }
    }
    switch (letter) {
    case 'D':
    case 'd':
        return integral ? ZeroPadded(Text(), precision.value_or(0)) : Text();
    case 'F':
    case 'f':
        return integral ? WholeFixed(Text(), precision.value_or(2))
                        : FixedText(number, precision.value_or(2));
    case 'N':
    case 'n':
        return Grouped(integral ? WholeFixed(Text(), precision.value_or(2))
                                : FixedText(number, precision.value_or(2)));
    case 'X':
    case 'x': {
        if (!integral) {
            return Text();
        }
        // Signed values are held in 64 bits, so -1 shows as sixteen F digits whatever the width of
        // its original type. The buffer has room for those and the terminator.
        const std::uint64_t bits = _kind == Kind::SIGNED ? static_cast<std::uint64_t>(_signed) : _unsigned;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, letter == 'X' ? "%llX" : "%llx",
                      static_cast<unsigned long long>(bits));
        return ZeroPadded(buffer, precision.value_or(0));
    }
    default:
        return Text();
    }
}

std::string CompositeFormat::Format(std::string_view format, std::span<const Argument> arguments) {
    std::string result;
    result.reserve(format.size() + 16 * arguments.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            // "}}" is one brace; a lone closing brace is kept as it is.
            result += '}';
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result += '{';
            i += 2;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            result += format.substr(i);
            break;
        }
        // For "{0,-5:D2}" the item is "0,-5:D2", the head "0,-5" and the format string "D2". The
        // minus selects left alignment and the width is 5, so a 7 becomes "07" followed by three
        // spaces.
        const std::string_view item = format.substr(i + 1, close - i - 1);
        const std::size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view formatString =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const std::size_t comma = head.find(',');
        const std::optional<int> index = ParseBounded(head.substr(0, comma), MAX_ALIGNMENT);
        std::optional<int> alignment = 0;
        bool leftAligned = false;
        if (comma != std::string_view::npos) {
            std::string_view width = head.substr(comma + 1);
            leftAligned = !width.empty() && width[0] == '-';
            alignment = ParseBounded(leftAligned ? width.substr(1) : width, MAX_ALIGNMENT);
        }
        if (!index || !alignment || static_cast<std::size_t>(*index) >= arguments.size()) {
            result += format.substr(i, close - i + 1);
            i = close + 1;
            continue;
        }
        std::string text = arguments[static_cast<std::size_t>(*index)].Text(formatString);
        if (static_cast<int>(text.size()) < *alignment) {
            const std::string padding(static_cast<std::size_t>(*alignment) - text.size(), ' ');
            text = leftAligned ? text + padding : padding + text;
        }
        result += text;
        i = close + 1;
    }
    return result;
}

} // namespace host
