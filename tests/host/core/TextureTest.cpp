/*
 * Feeds pictures made in memory to Texture::Decode and checks both outcomes: a texture with the
 * right size and pixels, or an error with a message. The refusal tests mainly cut or patch a good
 * PNG or JPEG, so that the damage under test is what stops the decoder. The last test does no
 * decoding: it builds a texture straight from pixels and checks the sprites laid over it.
 */
#include "host/Texture.hpp"
#include "host/Sprite.hpp"

#include "TestAssets.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

namespace host {
namespace {

// The span points into the string and owns nothing, so the string must outlive it; the tests pass
// named strings for that reason.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// PNG is lossless, so the pixels must match exactly. Alpha runs 255, 254, 253 across the row,
// which catches a decoder that drops it.
TEST(TextureTest, DecodesPngToTheExactPixels) {
    const std::string png = testassets::EncodePng(3, 2);
    const auto decoded = Texture::Decode(Bytes(png), "Images/Tiny.png");
    ASSERT_TRUE(decoded) << decoded.Error().message;
    const auto& texture = *decoded;
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels(), testassets::Pixels(3, 2));
    EXPECT_EQ(texture->SourcePath(), "Images/Tiny.png");
}

TEST(TextureTest, DecodesJpegAndGivesEachTextureItsOwnId) {
    const std::string jpeg = testassets::EncodeJpeg(16, 8);
    const auto first = Texture::Decode(Bytes(jpeg), "a.jpg");
    const auto second = Texture::Decode(Bytes(jpeg), "a.jpg");
    ASSERT_TRUE(first) << first.Error().message;
    ASSERT_TRUE(second) << second.Error().message;
    EXPECT_EQ((*first)->Width(), 16);
    EXPECT_EQ((*first)->Height(), 8);
    EXPECT_NE((*first)->Id(), (*second)->Id());
}

TEST(TextureTest, RefusesWhatIsNoPicture) {
    std::string png = testassets::EncodePng(4, 4);
    // The 40-byte cut keeps the 8-byte signature and the 25-byte IHDR chunk, then ends one byte
    // short of the next chunk's 8-byte header.
    const std::string cases[] = {"", "not a picture", png.substr(0, 40), png.substr(0, png.size() / 2)};
    for (const std::string& bytes : cases) {
        const auto decoded = Texture::Decode(Bytes(bytes), "x");
        ASSERT_FALSE(decoded) << bytes.size();
        EXPECT_FALSE(decoded.Error().message.empty());
    }
}

TEST(TextureTest, RefusesPicturesTooLargeBeforeDecoding) {
    // Valid headers that claim 9000 pixels across (0x2328), with the data of a tiny picture behind them.
    std::string png = testassets::EncodePng(1, 1);
    png.replace(16, 4, std::string("\x00\x00\x23\x28", 4));
    // A PNG chunk's checksum covers its type and data, here 4 + 13 = 17 bytes from offset 12, and
    // follows them at offset 29, high byte first. Without a matching one the header could be
    // refused as corrupt before its size is looked at.
    const std::uint32_t crc =
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17));
    for (int i = 0; i < 4; ++i) {
        png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
    std::string jpeg = testassets::EncodeJpeg(8, 8);
    const std::size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // The width lies 7 bytes past the start of the frame marker: 2 for the marker, 2 for the
    // length, 1 for the precision and 2 for the height. JPEG has no checksum to renew.
    jpeg.replace(frame + 7, 2, "\x23\x28");
    for (const std::string& bytes : {png, jpeg}) {
        const auto decoded = Texture::Decode(Bytes(bytes), "x");
        ASSERT_FALSE(decoded);
        const std::string& error = decoded.Error().message;
        EXPECT_NE(error.find("9000x"), std::string::npos) << error;
    }
}

// The kinds of damage that broke the earlier decoder: a Huffman table with more than 256 codes and a
// PNG cut short inside its image data; and a JPEG cut short inside its scan, which the library alone
// would finish in grey.
TEST(TextureTest, DamagedPicturesAreRefused) {
    const std::string jpeg = testassets::EncodeJpeg(16, 16);
    const std::string png = testassets::EncodePng(16, 16);
    std::string tooManyCodes = "\xFF\xD8\xFF\xC4";
    // The segment length 0x13 is 19 bytes: 2 for itself, 1 for the table id and 16 counts. Each
    // count is 0x14, or 20 codes, which makes 16 * 20 = 320.
    tooManyCodes += std::string("\x00\x13\x00", 3) + std::string(16, '\x14');
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Huffman table of 320 codes", tooManyCodes},
        {"PNG cut inside its data", png.substr(0, 69)},
        {"JPEG cut inside its scan", jpeg.substr(0, jpeg.size() - 40)},
    };
    for (const auto& c : cases) {
        const auto decoded = Texture::Decode(Bytes(c.bytes), "x");
        ASSERT_FALSE(decoded) << c.name;
        const std::string& error = decoded.Error().message;
        EXPECT_NE(error.find("damaged"), std::string::npos) << c.name << ": " << error;
    }
}

// Every cut and every one-byte change of a small PNG and JPEG is decoded whole or refused; under the
// sanitizers this holds the decoders to no undefined behaviour on damage.
TEST(TextureTest, EveryCutAndEveryChangedByteIsDecodedOrRefused) {
    for (const std::string& picture : {testassets::EncodePng(9, 7), testassets::EncodeJpeg(9, 7)}) {
        for (std::size_t at = 0; at < picture.size(); ++at) {
            std::string changed = picture;
            // XOR with a nonzero mask changes the byte whatever it held.
            changed[at] = static_cast<char>(changed[at] ^ 0x5A);
            for (const std::string& bytes : {picture.substr(0, at), changed}) {
                const auto decoded = Texture::Decode(Bytes(bytes), "x");
                // Some changes leave a readable picture, so success is allowed as long as the
                // buffer holds 4 bytes for each pixel of the reported size.
                if (decoded) {
                    const auto& texture = *decoded;
                    EXPECT_EQ(texture->Pixels().size(),
                              static_cast<std::size_t>(texture->Width()) * texture->Height() * 4);
                } else {
                    EXPECT_FALSE(decoded.Error().message.empty());
                }
            }
        }
    }
}

TEST(TextureTest, SpriteCoversTheWholeTextureOrItsRect) {
    auto texture = std::make_shared<const Texture>(4, 2, testassets::Pixels(4, 2), "t");
    const Sprite whole(texture, "Whole");
    EXPECT_EQ(whole.Width(), 4);
    EXPECT_EQ(whole.Height(), 2);
    // The rect starts at x = 1 and is 3 wide, so it ends exactly at the texture's right edge.
    const Sprite part(texture, Sprite::PixelRect{1, 0, 3, 2}, "Part");
    EXPECT_EQ(part.Width(), 3);
    EXPECT_EQ(part.GetTexture()->Id(), texture->Id());
}

} // namespace
} // namespace host
