#include "host/PictureDecoding.hpp"

#include "TestAssets.hpp"

#include <gtest/gtest.h>
#include <png.h>

namespace host {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The picture `image` describes, written by libpng's simplified writer.
std::string WritePng(png_image& image, const void* pixels, const void* colormap) {
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap);
    return out;
}

// `rgba` as a PNG in `format` (libpng's simplified reader converts it there first), or as an
// interlaced RGBA one (its row writer).
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba, png_uint_32 format,
                      bool interlaced) {
    if (!interlaced) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = PNG_FORMAT_RGBA;
        const std::string plain = WritePng(image, rgba.data(), nullptr);
        png_image other{};
        other.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&other, plain.data(), plain.size());
        other.format = format;
        std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(other));
        std::vector<std::uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(other));
        png_image_finish_read(&other, nullptr, pixels.data(), 0, colormap.data());
        return WritePng(other, pixels.data(), colormap.data());
    }
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(const_cast<png_bytep>(rgba.data()) + static_cast<std::size_t>(y) * width * 4);
    }
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What libpng's simplified reader makes of `png` in RGBA8: the reference the row reader must meet.
std::vector<std::uint8_t> SimplifiedRead(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, png.data(), png.size());
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    png_image_free(&image);
    return pixels;
}

// Decoded in slices of `rows`, counting the calls that were not the last.
std::vector<std::uint8_t> DecodeInSlices(const std::string& bytes, int rows, int& unfinished) {
    PictureDecoding decoding(Bytes(bytes));
    unfinished = 0;
    while (decoding.Continue(rows) == PictureDecoding::Status::DECODING) {
        ++unfinished;
    }
    EXPECT_EQ(decoding.status(), PictureDecoding::Status::DONE) << decoding.failure().message;
    EXPECT_EQ(decoding.Continue(rows), PictureDecoding::Status::DONE);
    return decoding.TakePixels();
}

// Every PNG colour type the game might ship, and an interlaced one, decoded a slice at a time, come
// out as libpng's own reader converts them to RGBA8, whatever the slice.
TEST(PictureDecodingTest, PngOfEveryFormatDecodesInSlicesToTheSamePixels) {
    const int width = 13;
    const int height = 11;
    const std::vector<std::uint8_t> rgba = testassets::Pixels(width, height);
    const struct {
        const char* name;
        png_uint_32 format;
        bool interlaced;
    } cases[] = {
        {"RGBA", PNG_FORMAT_RGBA, false},
        {"RGB", PNG_FORMAT_RGB, false},
        {"grey", PNG_FORMAT_GRAY, false},
        {"grey and alpha", PNG_FORMAT_GA, false},
        {"palette", PNG_FORMAT_RGBA_COLORMAP, false},
        {"interlaced", PNG_FORMAT_RGBA, true},
    };
    for (const auto& c : cases) {
        const std::string png = EncodePng(width, height, rgba, c.format, c.interlaced);
        const std::vector<std::uint8_t> expected = SimplifiedRead(png);
        // An interlaced picture reads each row once a pass: seven passes.
        for (const auto& [rows, calls] :
             {std::pair{1, c.interlaced ? 7 * height : height}, {4, -1}, {1000, 1}}) {
            int unfinished = 0;
            EXPECT_EQ(DecodeInSlices(png, rows, unfinished), expected) << c.name << " in slices of " << rows;
            if (calls > 0) {
                EXPECT_EQ(unfinished + 1, calls) << c.name;
            }
        }
    }
    int unfinished = 0;
    EXPECT_EQ(DecodeInSlices(EncodePng(width, height, rgba, PNG_FORMAT_RGBA, false), 1, unfinished), rgba);
}

TEST(PictureDecodingTest, JpegDecodesInSlicesToTheSamePixels) {
    const std::string jpeg = testassets::EncodeJpeg(16, 24);
    PictureDecoding whole(Bytes(jpeg));
    ASSERT_EQ(whole.Finish(), PictureDecoding::Status::DONE) << whole.failure().message;
    int unfinished = 0;
    EXPECT_EQ(DecodeInSlices(jpeg, 5, unfinished), whole.TakePixels());
    EXPECT_EQ(unfinished, 4);
}

// The header is known before a pixel is decoded, and damage past it fails the slice that reaches it:
// the decoding lets its pixels go and stays failed.
TEST(PictureDecodingTest, DamagePastTheHeaderFailsTheDecoding) {
    const std::string png = testassets::EncodePng(64, 256);
    const std::string jpeg = testassets::EncodeJpeg(64, 256);
    for (const std::string& cut : {png.substr(0, png.size() / 2), jpeg.substr(0, jpeg.size() / 2)}) {
        PictureDecoding decoding(Bytes(cut));
        ASSERT_EQ(decoding.status(), PictureDecoding::Status::DECODING) << decoding.failure().message;
        EXPECT_EQ(decoding.header().height, 256);
        EXPECT_EQ(decoding.Finish(), PictureDecoding::Status::FAILED);
        EXPECT_NE(decoding.failure().message.find("damaged"), std::string::npos)
            << decoding.failure().message;
        EXPECT_TRUE(decoding.TakePixels().empty());
        EXPECT_EQ(decoding.Continue(1), PictureDecoding::Status::FAILED);
    }
    PictureDecoding nothing(Bytes("GIF89a"));
    EXPECT_EQ(nothing.status(), PictureDecoding::Status::FAILED);
    EXPECT_EQ(nothing.Continue(1), PictureDecoding::Status::FAILED);
}

} // namespace
} // namespace host
