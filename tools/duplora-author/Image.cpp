/*
 * Keeps pictures as four bytes per pixel in rows without padding, the layout that Load fills from
 * stb's decoder, Save hands to its PNG writer, and Blend and Opaque walk through.
 */
#include "Image.hpp"

#include <algorithm>
#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace author {

Image::Image(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height * 4, 0) {}

host::Result<Image> Image::Load(const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb expand any PNG to RGBA, whatever count it reports in channels. The
    // buffer is ours to free once copied.
    stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        return host::Failure{stbi_failure_reason() ? stbi_failure_reason() : "cannot decode"};
    }
    Image image(width, height);
    std::copy(data, data + static_cast<std::size_t>(width) * height * 4, image._pixels.begin());
    stbi_image_free(data);
    return image;
}

bool Image::Save(const std::filesystem::path& path) const {
    return stbi_write_png(path.string().c_str(), _width, _height, 4, _pixels.data(), _width * 4) != 0;
}

bool Image::Opaque() const {
    for (std::size_t i = 3; i < _pixels.size(); i += 4) {
        if (_pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

void Image::Blend(const Image& patch, int left, int top) {
    for (int y = 0; y < patch.Height(); ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= _height) {
            continue;
        }
        for (int x = 0; x < patch.Width(); ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= _width) {
                continue;
            }
            const std::uint8_t* source = patch.At(x, y);
            std::uint8_t* target = At(tx, ty);
            const int alpha = source[3];
            for (int c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest value: colour 100 at alpha 2 over 0 gives (200
                // + 127) / 255 = 1, where plain division would give 0.
                target[c] =
                    static_cast<std::uint8_t>((source[c] * alpha + target[c] * (255 - alpha) + 127) / 255);
            }
            // An opaque target stays opaque under any patch: 128 + 255 * 127 / 255 = 255.
            target[3] = static_cast<std::uint8_t>(alpha + target[3] * (255 - alpha) / 255);
        }
    }
}

int Image::Difference(const std::uint8_t* a, const std::uint8_t* b) {
    int largest = 0;
    for (int c = 0; c < 4; ++c) {
        largest = std::max(largest, std::abs(a[c] - b[c]));
    }
    return largest;
}

} // namespace author
