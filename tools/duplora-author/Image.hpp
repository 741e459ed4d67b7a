#pragma once

#include "host/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace author {

// An 8-bit RGBA picture in memory, rows top to bottom.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    // Decodes a PNG, or says why it cannot.
    static host::Result<Image> Load(const std::filesystem::path& path);
    bool Save(const std::filesystem::path& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Whether every pixel's alpha is full.
    bool Opaque() const;

    std::uint8_t* At(int x, int y) { return &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const {
        return &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    }

    // Draws `patch` with its top-left corner at (left, top), honouring its alpha; pixels outside this
    // image are skipped.
    void Blend(const Image& patch, int left, int top);

    // The largest difference of one colour channel (alpha counted as a channel) between two pixels.
    static int Difference(const std::uint8_t* a, const std::uint8_t* b);

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

} // namespace author
