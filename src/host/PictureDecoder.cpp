#include "host/PictureDecoder.hpp"

#include "host/PictureDecoding.hpp"

namespace host {

bool PictureDecoder::ReadHeader(std::span<const std::uint8_t> bytes, Header& header, std::string& error) {
    const PictureDecoding decoding(bytes);
    header = decoding.header();
    error = decoding.error();
    return decoding.status() != PictureDecoding::Status::FAILED;
}

bool PictureDecoder::Decode(std::span<const std::uint8_t> bytes, Header& header,
                            std::vector<std::uint8_t>& rgba, std::string& error) {
    PictureDecoding decoding(bytes);
    const bool done = decoding.Finish() == PictureDecoding::Status::DONE;
    header = decoding.header();
    error = decoding.error();
    rgba = decoding.TakePixels();
    return done;
}

} // namespace host
