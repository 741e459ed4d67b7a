#pragma once

#include "Image.hpp"

#include <algorithm>
#include <cstdint>

namespace author {

// Small pictures for the authoring tests: flat colours and the shapes the tests change.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

inline Image Flat(int size, Rgb colour) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* pixel = image.At(x, y);
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
            pixel[3] = 255;
        }
    }
    return image;
}

inline void Rectangle(Image& image, int left, int top, int width, int height, Rgb colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            std::uint8_t* pixel = image.At(x, y);
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
        }
    }
}

inline void Square(Image& image, int left, int top, int side, Rgb colour) {
    Rectangle(image, left, top, side, side, colour);
}

// The picture at twice its pixel density: every pixel becomes two by two.
inline Image Doubled(const Image& image) {
    Image doubled(image.Width() * 2, image.Height() * 2);
    for (int y = 0; y < doubled.Height(); ++y) {
        for (int x = 0; x < doubled.Width(); ++x) {
            std::copy(image.At(x / 2, y / 2), image.At(x / 2, y / 2) + 4, doubled.At(x, y));
        }
    }
    return doubled;
}

// An object with plenty of detail: black and white stripes two pixels wide.
inline void Stripes(Image& image, int left, int top, int side) {
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const std::uint8_t value = ((x - left) / 2) % 2 == 0 ? 20 : 235;
            std::uint8_t* pixel = image.At(x, y);
            pixel[0] = pixel[1] = pixel[2] = value;
        }
    }
}

} // namespace author
