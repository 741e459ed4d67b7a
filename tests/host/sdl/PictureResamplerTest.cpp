/*
 * Resamples small generated pictures and checks the resulting pixels. The source is RGBA bytes
 * read through a stride; the result is one 0xAARRGGBB number per pixel, with a return value that
 * tells whether the picture is opaque. The tests cover flat colours, averaging, transparent edges,
 * reading part of a picture and working in bands of rows.
 */
#include "host/sdl/PictureResampler.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace host {
namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// A picture of `width` x `height` whose pixels `shade` gives.
struct Picture {
    int width;
    int height;
    std::vector<std::uint8_t> bytes;

    Picture(int w, int h, const std::function<Rgba(int, int)>& shade) : width(w), height(h) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Rgba p = shade(x, y);
                bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
            }
        }
    }
    // Points into `bytes` without copying, so the picture must outlive the source. The rows have
    // no padding, which makes the stride four bytes per pixel.
    PictureResampler::Source Source() const { return {bytes.data(), width * 4, width, height}; }
};

int Channel(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

// The sizes include enlarging, reducing, doing both at once (37 x 21 to 5 x 80), single pixels and
// an unchanged size. The expected number is 200, 100, 30 in hex (C8, 64, 1E) below a full alpha,
// and filter weights that do not add up to one would shift it.
TEST(PictureResamplerTest, AFlatColourStaysFlatAndOpaqueAtEverySize) {
    struct Case {
        int fromWidth, fromHeight, toWidth, toHeight;
    };
    for (const Case& c : {Case{512, 512, 950, 950}, Case{512, 512, 300, 300}, Case{37, 21, 5, 80},
                          Case{1, 1, 7, 3}, Case{7, 3, 1, 1}, Case{40, 40, 40, 40}}) {
        const Picture flat(c.fromWidth, c.fromHeight, [](int, int) { return Rgba{200, 100, 30, 255}; });
        std::vector<std::uint32_t> out;
        EXPECT_TRUE(PictureResampler::Resample(flat.Source(), c.toWidth, c.toHeight, out));
        ASSERT_EQ(out.size(), static_cast<std::size_t>(c.toWidth * c.toHeight));
        for (const std::uint32_t pixel : out) {
            ASSERT_EQ(pixel, 0xFFC8641Eu)
                << c.fromWidth << "x" << c.fromHeight << " to " << c.toWidth << "x" << c.toHeight;
        }
    }
}

TEST(PictureResamplerTest, AReductionAveragesAFinePatternInsteadOfPickingPixels) {
    // One-pixel checks: picking every fourth pixel would give all black or all white.
    const Picture checks(64, 64, [](int x, int y) {
        const std::uint8_t v = (x + y) % 2 == 0 ? 255 : 0;
        return Rgba{v, v, v, 255};
    });
    std::vector<std::uint32_t> out;
    PictureResampler::Resample(checks.Source(), 16, 16, out);
    for (const std::uint32_t pixel : out) {
        // Half of the pixels are white, so the mean of the stored values is 127.5. Averaging in
        // linear light would give about 188 and fail here.
        ASSERT_NEAR(Channel(pixel, 16), 128, 8);
        ASSERT_NEAR(Channel(pixel, 0), 128, 8);
    }
}

TEST(PictureResamplerTest, TransparentPixelsLendNoColourAndEdgesStaySoft) {
    // An opaque colour on the left, fully transparent green on the right. The filter's overshoot at
    // the edge must not brighten a colour below full scale (a pale seam around every enlarged patch
    // would give it away).
    for (const Rgba colour : {Rgba{255, 0, 0, 255}, Rgba{129, 178, 154, 255}}) {
        const Picture half(8, 8, [&](int x, int) { return x < 4 ? colour : Rgba{0, 255, 0, 0}; });
        std::vector<std::uint32_t> out;
        EXPECT_FALSE(PictureResampler::Resample(half.Source(), 32, 8, out));
        int partial = 0;
        for (const std::uint32_t pixel : out) {
            if (Channel(pixel, 24) > 0) {
                // The colour must be exact even where alpha is partial, so the result is not
                // premultiplied: a half-covered red pixel still has red 255.
                ASSERT_EQ(Channel(pixel, 16), int{colour.r});
                ASSERT_EQ(Channel(pixel, 8), int{colour.g});
                ASSERT_EQ(Channel(pixel, 0), int{colour.b});
            }
            partial += Channel(pixel, 24) > 0 && Channel(pixel, 24) < 255 ? 1 : 0;
        }
        EXPECT_GT(partial, 0);
        EXPECT_EQ(Channel(out[0], 24), 255);
        // The last pixel of the first row lies far from the edge and must be zero in full, with no
        // green left behind its zero alpha.
        EXPECT_EQ(out[31], 0u);
    }
}

TEST(PictureResamplerTest, ReadsOnlyTheGivenRectangleOfALargerPicture) {
    // A blue frame around a white inside; the inside alone is resampled through the stride.
    const Picture framed(10, 10, [](int x, int y) {
        const bool inside = x >= 2 && x < 8 && y >= 2 && y < 8;
        return inside ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 255, 255};
    });
    PictureResampler::Source inside = framed.Source();
    // Skips two rows of 40 bytes and two pixels of 4, 88 bytes in all, to reach pixel (2, 2). The
    // stride stays that of the whole picture; blue read from outside the rectangle would lower red
    // and green.
    inside.rgba += 2 * inside.stride + 2 * 4;
    inside.width = 6;
    inside.height = 6;
    std::vector<std::uint32_t> out;
    PictureResampler::Resample(inside, 13, 13, out);
    for (const std::uint32_t pixel : out) {
        ASSERT_EQ(pixel, 0xFFFFFFFFu);
    }
}

TEST(PictureResamplerTest, ACopyMadeInBandsOfRowsIsTheCopyMadeAtOnce) {
    const Picture ramp(37, 53, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 4),
                    static_cast<std::uint8_t>((x * y) % 256), static_cast<std::uint8_t>(128 + (x + y) % 128)};
    });
    for (const auto& [width, height] : {std::pair{90, 120}, std::pair{20, 31}}) {
        std::vector<std::uint32_t> whole;
        PictureResampler::Resample(ramp.Source(), width, height, whole);
        std::vector<std::uint32_t> banded(whole.size());
        // The last band asks for 7 rows where fewer are left: with a height of 31 it starts at row
        // 28 and has 3. ResampleRows has to stop at the target height, since `banded` has no room
        // beyond it.
        for (int row = 0; row < height; row += 7) {
            PictureResampler::ResampleRows(ramp.Source(), width, height, row, 7,
                                           banded.data() + static_cast<std::ptrdiff_t>(row) * width);
        }
        EXPECT_EQ(banded, whole) << width << "x" << height;
    }
}

} // namespace
} // namespace host
