/*
 * Holds decoded pixels under an id that tells textures apart within the process. Decode has
 * PictureDecoder fill a buffer, then moves it into a shared texture without copying the pixels, or
 * passes the decoder's error on.
 */
#include "host/Texture.hpp"

#include <atomic>
#include <cassert>

#include "host/PictureDecoder.hpp"

namespace host {

namespace {

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough: the atomic add alone keeps ids distinct across threads.
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string sourcePath)
    : _width(width), _height(height), _pixels(std::move(rgba)), _sourcePath(std::move(sourcePath)),
      _id(NextTextureId()) {
    assert(width >= 0 && height >= 0 && "A texture's size cannot be negative");
    // Reads `_pixels` because `rgba` is already moved from here.
    assert(_pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 &&
           "A texture's pixels must be width * height RGBA8 values");
}

Result<std::shared_ptr<Texture>> Texture::Decode(std::span<const std::uint8_t> bytes,
                                                 std::string sourcePath) {
    std::vector<std::uint8_t> pixels;
    const Result<PictureDecoder::Header> header = PictureDecoder::Decode(bytes, pixels);
    if (!header) {
        return header.Error();
    }
    return std::make_shared<Texture>(header->width, header->height, std::move(pixels), std::move(sourcePath));
}

} // namespace host
