#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small asset files made in memory for the decoder and store tests.
namespace testassets {

// A width x height picture whose pixel (x, y) is (x * 10, y * 10, 200, 255 - x).
std::vector<std::uint8_t> Pixels(int width, int height);
std::string EncodePng(int width, int height);
std::string EncodeJpeg(int width, int height);

struct WavFormat {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bitsPerSample = 16;
};

// A RIFF/WAVE file with a consistent header for `format` and `dataBytes` of sample data.
std::string MakeWav(const WavFormat& format, const std::string& dataBytes);

} // namespace testassets
