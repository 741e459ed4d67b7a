#include "host/Texture.hpp"
#include "host/Sprite.hpp"

#include "TestAssets.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(TextureTest, DecodesPngToTheExactPixels) {
    const std::string png = testassets::EncodePng(3, 2);
    std::string error;
    const auto texture = Texture::Decode(Bytes(png), "Images/Tiny.png", error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels(), testassets::Pixels(3, 2));
    EXPECT_EQ(texture->SourcePath(), "Images/Tiny.png");
}

TEST(TextureTest, DecodesJpegAndGivesEachTextureItsOwnId) {
    const std::string jpeg = testassets::EncodeJpeg(16, 8);
    std::string error;
    const auto first = Texture::Decode(Bytes(jpeg), "a.jpg", error);
    const auto second = Texture::Decode(Bytes(jpeg), "a.jpg", error);
    ASSERT_NE(first, nullptr) << error;
    ASSERT_NE(second, nullptr) << error;
    EXPECT_EQ(first->Width(), 16);
    EXPECT_EQ(first->Height(), 8);
    EXPECT_NE(first->Id(), second->Id());
}

TEST(TextureTest, RefusesWhatIsNoPicture) {
    std::string png = testassets::EncodePng(4, 4);
    const std::string cases[] = {"", "not a picture", png.substr(0, 40), png.substr(0, png.size() / 2)};
    for (const std::string& bytes : cases) {
        std::string error;
        EXPECT_EQ(Texture::Decode(Bytes(bytes), "x", error), nullptr) << bytes.size();
        EXPECT_FALSE(error.empty());
    }
}

TEST(TextureTest, RefusesPicturesTooLargeBeforeDecoding) {
    // A valid PNG header that claims 9000 x 1 pixels, with no image data behind it.
    std::string png = testassets::EncodePng(1, 1);
    png[16] = 0;
    png[17] = 0;
    png[18] = 0x23;
    png[19] = 0x28;
    std::string error;
    EXPECT_EQ(Texture::Decode(Bytes(png), "x", error), nullptr);
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST(TextureTest, RefusesJpegHuffmanTablesWithMoreThan256Codes) {
    // Start of image, then a table whose sixteen code counts add up to 16 * 20 = 320; the second case
    // hides the same table behind fill bytes and cuts the segment short of its declared length.
    std::string table = "\xFF\xD8\xFF\xC4";
    table += std::string("\x00\x13\x00", 3) + std::string(16, '\x14');
    const std::string cases[] = {table, "\xFF\xFF\xFF\xD8\xFF\xC4\x36\x00" + std::string(16, '\x14')};
    for (const std::string& bytes : cases) {
        std::string error;
        EXPECT_EQ(Texture::Decode(Bytes(bytes), "x.jpg", error), nullptr);
        EXPECT_NE(error.find("Huffman"), std::string::npos) << error;
    }
    // A real JPEG's tables fit.
    std::string error;
    EXPECT_NE(Texture::Decode(Bytes(testassets::EncodeJpeg(8, 8)), "y.jpg", error), nullptr) << error;
}

TEST(TextureTest, SpriteCoversTheWholeTextureOrItsRect) {
    auto texture = std::make_shared<const Texture>(4, 2, testassets::Pixels(4, 2), "t");
    const Sprite whole(texture, "Whole");
    EXPECT_EQ(whole.Width(), 4);
    EXPECT_EQ(whole.Height(), 2);
    const Sprite part(texture, Sprite::PixelRect{1, 0, 3, 2}, "Part");
    EXPECT_EQ(part.Width(), 3);
    EXPECT_EQ(part.GetTexture()->Id(), texture->Id());
}

} // namespace
} // namespace host
