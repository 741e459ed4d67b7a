#include "host/Texture.hpp"

#include <atomic>
#include <cassert>
#include <climits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace host {

namespace {

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string sourcePath)
    : _width(width), _height(height), _pixels(std::move(rgba)), _sourcePath(std::move(sourcePath)),
      _id(NextTextureId()) {
    assert(width >= 0 && height >= 0 && "A texture's size cannot be negative");
    assert(_pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 &&
           "A texture's pixels must be width * height RGBA8 values");
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, std::string sourcePath,
                                         std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "not a picture (size " + std::to_string(bytes.size()) + " bytes)";
        return nullptr;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The header is read first so that a picture too large to keep is refused before any decoding.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        error = std::string("not a PNG or JPEG picture (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) {
        error = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is too large";
        return nullptr;
    }
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (decoded == nullptr) {
        error = std::string("damaged picture (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> pixels(decoded, decoded + size);
    stbi_image_free(decoded);
    return std::make_shared<Texture>(width, height, std::move(pixels), std::move(sourcePath));
}

} // namespace host
