/*
 * Turns the outcome of a PictureDecoding into a Result, stopping after the header or running on to
 * the last row.
 */
#include "host/PictureDecoder.hpp"

#include "host/PictureDecoding.hpp"

namespace host {

Result<PictureDecoder::Header> PictureDecoder::ReadHeader(std::span<const std::uint8_t> bytes) {
    const PictureDecoding decoding(bytes);
    if (decoding.status() == PictureDecoding::Status::FAILED) {
        return decoding.failure();
    }
    return decoding.header();
}

Result<PictureDecoder::Header> PictureDecoder::Decode(std::span<const std::uint8_t> bytes,
                                                      std::vector<std::uint8_t>& rgba) {
    PictureDecoding decoding(bytes);
    const bool done = decoding.Finish() == PictureDecoding::Status::DONE;
    // Taken before the outcome is tested: a failed decoding holds no pixels, so `rgba` ends up
    // empty.
    rgba = decoding.TakePixels();
    if (!done) {
        return decoding.failure();
    }
    return decoding.header();
}

} // namespace host
