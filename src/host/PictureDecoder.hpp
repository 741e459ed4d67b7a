#pragma once

#include "host/Result.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace host {

// Reads PNG (libpng) and JPEG (libjpeg-turbo) pictures into RGBA8 pixels, rows from the top, no
// padding, whole: PictureDecoding does the work, and decodes a few rows at a time where a frame cannot
// wait for a whole picture. Both libraries are maintained and fuzzed upstream; in front of them stand
// the game's own limits, so that a hostile file costs no more than a real one: the header is read first
// and a picture wider or taller than the limit is refused before a pixel is decoded, and a JPEG with an
// absurd number of progressive scans is refused while it is read. A picture that decodes only in part
// is refused, not shown with a grey remainder.
//
// Stateless; safe to use from any thread.
class PictureDecoder {
public:
    // The game's pictures are at most a few thousand pixels wide.
    static constexpr int MAX_SIDE = 8192;
    // A real progressive JPEG has about ten scans; thousands of tiny scans only cost decoding time.
    static constexpr int MAX_JPEG_SCANS = 500;

    struct Header {
        int width = 0;
        int height = 0;
        // The bytes the decoded pixels take.
        std::uint64_t DecodedBytes() const {
            return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
        }
    };

    // The size of the picture in `bytes`, read from its header alone; the reason for anything but a
    // PNG or JPEG within MAX_SIDE.
    static Result<Header> ReadHeader(std::span<const std::uint8_t> bytes);
    // Decodes the whole picture into `rgba`, giving its size; the reason when ReadHeader refuses it or
    // the picture is damaged anywhere.
    static Result<Header> Decode(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& rgba);
};

} // namespace host
