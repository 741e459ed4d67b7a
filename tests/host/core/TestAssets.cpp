/*
 * Builds small pictures and WAV files in memory, as strings of raw bytes that tests write to disk.
 * PNG loses nothing, so a decoded picture can be compared with the output of Pixels, while JPEG
 * alters the values. The stb implementation is compiled here, and doing so in a second source file
 * would define its functions twice.
 */
#include "TestAssets.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace testassets {

namespace {

// Called by stb with one piece of output at a time, so it appends.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// Low byte first, as WAV requires: 0x1234 becomes 34 12. Bits above the sixteenth are dropped.
void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

} // namespace

std::vector<std::uint8_t> Pixels(int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel (2, 1) is 20, 10, 200, 253, so swapped axes or channels show up.
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10),
                                         200, static_cast<std::uint8_t>(255 - x)});
        }
    }
    return pixels;
}

std::string EncodePng(int width, int height) {
    std::string out;
    const std::vector<std::uint8_t> pixels = Pixels(width, height);
    stbi_write_png_to_func(Append, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::string EncodeJpeg(int width, int height) {
    std::string out;
    const std::vector<std::uint8_t> pixels = Pixels(width, height);
    stbi_write_jpg_to_func(Append, &out, width, height, 4, pixels.data(), 90);
    return out;
}

std::string MakeWav(const WavFormat& format, const std::string& dataBytes) {
    // Bytes for one sample of every channel: 2 channels of 16 bits give 4.
    const std::uint32_t blockAlign = format.channels * format.bitsPerSample / 8;
    std::string out = "RIFF";
    // Counts what follows this field: 1600 data bytes give 1636.
    Put32(out, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + dataBytes.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, format.encoding);
    Put16(out, format.channels);
    Put32(out, format.sampleRate);
    Put32(out, format.sampleRate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, format.bitsPerSample);
    out += "data";
    Put32(out, static_cast<std::uint32_t>(dataBytes.size()));
    out += dataBytes;
    return out;
}

} // namespace testassets
