#pragma once

#include "host/PictureDecoder.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

// The decoding of one PNG or JPEG picture into RGBA8 pixels, a few rows at a time, so that a loop
// without threads of its own can spread a large picture over several frames. Every picture the game
// decodes goes through here, whole (PictureDecoder::Decode, the picture worker) or in slices.
//
// Lifecycle: made on the picture's bytes, which must outlive it; the header is read at once (a picture
// over PictureDecoder::MAX_SIDE, or anything but a PNG or JPEG, has failed before a pixel is decoded).
// Each Continue decodes more rows until the picture is done or has failed; after either, Continue does
// nothing. Destroying it part way is fine. One thread at a time.
class PictureDecoding {
public:
    enum class Status { DECODING, DONE, FAILED };

    explicit PictureDecoding(std::span<const std::uint8_t> bytes);
    ~PictureDecoding();
    PictureDecoding(const PictureDecoding&) = delete;
    PictureDecoding& operator=(const PictureDecoding&) = delete;

    // Decodes up to `rows` more rows (an interlaced PNG counts each row once a pass).
    Status Continue(int rows);
    // Decodes the rest.
    Status Finish();

    Status status() const { return _status; }
    // Known once the header was read (whenever the status is not FAILED).
    const PictureDecoder::Header& header() const { return _header; }
    // Why it failed (the status is FAILED).
    const Failure& failure() const { return _failure; }
    // The decoded pixels, rows from the top, no padding; moved out once done.
    std::vector<std::uint8_t> TakePixels() { return std::move(_pixels); }

    // The reader of either format, behind one interface; defined with the formats.
    class Reader;

private:
    void Fail(Failure failure);

    std::unique_ptr<Reader> _reader;
    Status _status = Status::DECODING;
    PictureDecoder::Header _header;
    Failure _failure;
    std::vector<std::uint8_t> _pixels;
};

} // namespace host
