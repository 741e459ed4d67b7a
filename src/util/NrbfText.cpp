/*
 * Walks the text once, skipping ASCII in blocks and decoding each longer sequence to check its
 * code point.
 */
#include "util/NrbfText.hpp"

#include <cstdint>
#include <cstring>

bool NrbfText::IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Saved-game text is mostly ASCII: skip eight such bytes at a time.
        if (text.size() - i >= 8) {
            std::uint64_t word = 0;
            // Copying avoids an unaligned read, and the mask tests the top bit of every byte, so
            // byte order does not matter.
            std::memcpy(&word, text.data() + i, 8);
            if ((word & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        // The smallest code point that needs this length; 0xC0 0xAF decodes to 0x2F, below 0x80,
        // and is refused as overlong.
        std::uint32_t minimum = 0;
        if ((lead & 0xe0) == 0xc0) {
            length = 2;
            codePoint = lead & 0x1f;
            minimum = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            codePoint = lead & 0x0f;
            minimum = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            codePoint = lead & 0x07;
            minimum = 0x10000;
        } else {
            // A stray continuation byte, or a lead of 0xF8 and above.
            return false;
        }
        // A sequence cut off by the end must be caught before its bytes are read.
        if (text.size() - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3f);
        }
        if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) {
            return false;
        }
        i += length;
    }
    return true;
}
