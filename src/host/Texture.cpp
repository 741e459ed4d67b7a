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

// The bundled JPEG decoder writes past its Huffman tables when a table declares more than 256 codes,
// so such pictures are refused before it sees them. Every define-Huffman-table marker in the bytes is
// read the way the decoder reads it (bytes past the end count as zeros); a marker found inside other
// data can only make the check stricter. A real picture has a handful of tables, so the work is capped
// and a file with more tables than that is refused too.
bool HuffmanTablesFit(std::span<const std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    const auto byteAt = [&](std::size_t at) -> std::size_t { return at < size ? bytes[at] : 0; };
    if (size < 2 || bytes[0] != 0xFF) {
        return true;
    }
    std::size_t tablesLeft = 4096;
    for (std::size_t marker = 0; marker + 1 < size; ++marker) {
        if (bytes[marker] != 0xFF || bytes[marker + 1] != 0xC4) {
            continue;
        }
        long remaining = static_cast<long>((byteAt(marker + 2) << 8) | byteAt(marker + 3)) - 2;
        std::size_t table = marker + 4;
        // Past the end every count reads as zero, which always fits.
        while (remaining > 0 && table < size) {
            if (tablesLeft-- == 0) {
                return false;
            }
            std::size_t codes = 0;
            for (std::size_t i = 1; i <= 16; ++i) {
                codes += byteAt(table + i);
            }
            if (codes > 256) {
                return false;
            }
            table += 17 + codes;
            remaining -= static_cast<long>(17 + codes);
        }
    }
    return true;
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
    if (!HuffmanTablesFit(bytes)) {
        error = "damaged picture (a Huffman table with more than 256 codes)";
        return nullptr;
    }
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
