/*
 * Turns hex digits into a colour, working out from their number whether a channel has one digit or
 * two, and gives no colour if the length or a character is wrong.
 */
#include "host/Color.hpp"

#include <array>

namespace host {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<Color> Color::FromHexDigits(std::string_view digits) {
    const std::size_t perChannel = (digits.size() == 3 || digits.size() == 4) ? 1 : 2;
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // Three or six digits fill only the first three channels, so alpha keeps its 1.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    const std::size_t channelCount = digits.size() / perChannel;
    for (std::size_t i = 0; i < channelCount; ++i) {
        int value = 0;
        for (std::size_t j = 0; j < perChannel; ++j) {
            const int digit = HexDigit(digits[i * perChannel + j]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        // Times 17 doubles a single digit: 8 becomes 136, which is 0x88, and F becomes 255.
        channels[i] = static_cast<float>(perChannel == 1 ? value * 17 : value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace host
