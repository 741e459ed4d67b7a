/*
 * Checks that AudioClip turns WAV and Ogg Vorbis bytes into clips with the right format, length
 * and samples, and refuses damaged bytes with a message. WAV files are built in memory and then
 * patched at fixed header offsets; the Ogg tests start from a real clip in the test assets folder.
 * Samples are kept only on request, so tests that compare them pass true, while the length has to
 * be right either way.
 */
#include "host/AudioClip.hpp"

#include "TestAssets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace host {
namespace {

// The span borrows the string's storage, so the string must live until the decode call returns. A
// temporary passed straight to Decode does.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Result<std::shared_ptr<AudioClip>> Decode(const std::string& wav, bool keepSamples = false) {
    return AudioClip::DecodeWav(Bytes(wav), "ui_click", "Sound/ui_click.wav", keepSamples);
}

// A damaged file and what is wrong with it.
struct Damage {
    const char* name;
    std::string bytes;
};

// Overwrites four bytes in little-endian order, as RIFF stores its sizes: 1000 (0x3E8) becomes E8
// 03 00 00. The file keeps its length, and all four bytes must already exist.
void Patch32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

TEST(AudioClipTest, ReadsPcm16) {
    // Two stereo frames: (0, 16384) and (-32768, 32767).
    const std::string data("\x00\x00\x00\x40\x00\x80\xff\x7f", 8);
    // Format 1 (PCM), 2 channels, 4 Hz, 16 bits: a frame takes 4 bytes, so the 8 data bytes are 2
    // frames, or 0.5 s.
    const auto decoded = Decode(testassets::MakeWav({1, 2, 4, 16}, data), true);
    ASSERT_TRUE(decoded) << decoded.Error().message;
    const auto& clip = *decoded;
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 4);
    EXPECT_EQ(clip->FrameCount(), 2U);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    // Each sample is divided by 32768, so 16384 gives 0.5 and -32768 gives -1, while 32767 stays
    // just below 1. Dividing by a power of two is exact here, so the vectors can be compared for
    // equality.
    EXPECT_EQ(clip->Samples(), (std::vector<float>{0.0f, 0.5f, -1.0f, 32767.0f / 32768.0f}));
    EXPECT_EQ(clip->Name(), "ui_click");
    EXPECT_EQ(clip->Path(), "Sound/ui_click.wav");
}

TEST(AudioClipTest, ReadsFloat32AndSkipsOtherChunks) {
    const float samples[] = {0.25f, -0.75f, 1.0f};
    std::string data(reinterpret_cast<const char*>(samples), sizeof samples);
    std::string wav = testassets::MakeWav({3, 1, 44100, 32}, data);
    // A "LIST" chunk of odd size (with its pad byte) between the format and the data.
    const std::string list("LIST\x03\x00\x00\x00"
                           "abc\x00",
                           12);
    // Offset 36 is where the data chunk starts: 12 bytes of RIFF header, then 24 of format chunk.
    // The reader must step over 8 + 3 + 1 bytes, pad included, to find the data.
    wav.insert(36, list);
    // The RIFF size counts everything after its own first 8 bytes, so it has to grow with the
    // inserted chunk.
    Patch32(wav, 4, static_cast<std::uint32_t>(wav.size() - 8));
    const auto decoded = Decode(wav, true);
    ASSERT_TRUE(decoded) << decoded.Error().message;
    const auto& clip = *decoded;
    EXPECT_EQ(clip->FrameCount(), 3U);
    EXPECT_EQ(clip->Samples(), (std::vector<float>{0.25f, -0.75f, 1.0f}));
}

TEST(AudioClipTest, SamplesAreKeptOnlyWhenAsked) {
    const auto decoded = Decode(testassets::MakeWav({}, std::string(800, '\0')));
    ASSERT_TRUE(decoded) << decoded.Error().message;
    const auto& clip = *decoded;
    EXPECT_TRUE(clip->Samples().empty());
    // The length has to be known even though the samples were dropped.
    EXPECT_FLOAT_EQ(clip->Length(), 0.05f);
}

TEST(AudioClipTest, RefusesTruncatedAndHostileFiles) {
    const std::string good = testassets::MakeWav({}, std::string(16, '\0'));
    const auto patched = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        Patch32(bytes, at, value);
        return bytes;
    };
    // Each case spoils a well-formed file in one respect. The patched offsets are the RIFF size
    // (4), the format chunk size (16), the byte rate (28) and the data size (40).
    const Damage cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12)},
        {"cut in the header", good.substr(0, 20)},
        {"cut in the data", good.substr(0, good.size() - 2)},
        {"RIFF size beyond the file", patched(4, 0xFFFFFFF0)},
        {"format chunk size beyond the file", patched(16, 0x7FFFFFFF)},
        {"data size beyond the file", patched(40, 1000)},
        {"data size not whole frames", patched(40, 15)},
        {"8-bit PCM", testassets::MakeWav({1, 1, 8000, 8}, std::string(4, '\0'))},
        {"24-bit PCM", testassets::MakeWav({1, 1, 8000, 24}, std::string(6, '\0'))},
        {"compressed", testassets::MakeWav({2, 1, 8000, 16}, std::string(4, '\0'))},
        {"no channels", testassets::MakeWav({1, 0, 8000, 16}, "")},
        {"too many channels", testassets::MakeWav({1, 200, 8000, 16}, std::string(400, '\0'))},
        {"no sample rate", testassets::MakeWav({1, 1, 0, 16}, std::string(4, '\0'))},
        {"wrong byte rate", patched(28, 1)},
        {"no data chunk",
         [&] {
             std::string bytes = good.substr(0, 36);
             // The RIFF size is made to match the 36 bytes left (36 - 8 = 28), so the absent data
             // chunk is the only thing wrong.
             Patch32(bytes, 4, 28);
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        const auto decoded = Decode(c.bytes);
        // Stops the test here if a damaged file decodes, before an error is read from a result
        // that has none.
        ASSERT_FALSE(decoded) << c.name;
        EXPECT_FALSE(decoded.Error().message.empty()) << c.name;
    }
}

// A clip of the content pack, as the synthesiser encodes them all.
std::string PackClip() {
    // A file that cannot be opened gives an empty string, not an error, so callers check the size
    // before they use it.
    std::ifstream file(std::filesystem::path(DUPLORA_TEST_ASSETS_DIR) / "Sounds/ui_title_readygo.ogg",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

Result<std::shared_ptr<AudioClip>> DecodeOgg(const std::string& ogg, bool keepSamples) {
    return AudioClip::DecodeOgg(Bytes(ogg), "ui_title_readygo", "Sounds/ui_title_readygo.ogg", keepSamples);
}

// Loading reads the headers and the last page, which give the length; the samples come when asked.
TEST(AudioClipTest, ReadsOggVorbisLengthFromItsLastPageAndSamplesWhenAsked) {
    const std::string ogg = PackClip();
    ASSERT_FALSE(ogg.empty());
    const auto headerOnly = DecodeOgg(ogg, false);
    ASSERT_TRUE(headerOnly) << headerOnly.Error().message;
    const auto& header = *headerOnly;
    EXPECT_EQ(header->Channels(), 1);
    EXPECT_EQ(header->SampleRate(), 44100);
    EXPECT_GT(header->Length(), 1.0f);
    EXPECT_TRUE(header->Samples().empty());

    // Decode is not told the format, unlike DecodeOgg, so this also covers its choice of decoder.
    const auto decoded = AudioClip::Decode(Bytes(ogg), "ui_title_readygo", "", true);
    ASSERT_TRUE(decoded) << decoded.Error().message;
    const auto& full = *decoded;
    // The count taken from the last page must agree with the samples really decoded; as the clip
    // is mono, it also equals the size of the sample vector.
    EXPECT_EQ(full->FrameCount(), header->FrameCount());
    ASSERT_EQ(full->Samples().size(), full->FrameCount());
    // The peak is the larger distance from zero on either side; -1 dBFS is about 0.89, which lies
    // between the two bounds.
    const auto [low, high] = std::minmax_element(full->Samples().begin(), full->Samples().end());
    // Normalised near -1 dBFS by the synthesiser, and nowhere clipped.
    EXPECT_GT(std::max(-*low, *high), 0.7f);
    EXPECT_LT(std::max(-*low, *high), 1.0f);
}

// Damage anywhere in the file's pages refuses a clip already when it is loaded, before any decoding.
TEST(AudioClipTest, RefusesDamagedOggFiles) {
    const std::string good = PackClip();
    ASSERT_GT(good.size(), 1000U);
    // XOR with a nonzero value is sure to change the byte while the size stays the same. Ogg pages
    // carry a checksum, so such a change can be found without decoding any audio.
    const auto flipped = [&good](std::size_t at) {
        return good.substr(0, at) + static_cast<char>(good[at] ^ 0x5A) + good.substr(at + 1);
    };
    const Damage cases[] = {
        {"empty", ""},
        {"not Ogg", "OggX" + good.substr(4)},
        {"cut in the headers", good.substr(0, 200)},
        {"cut in the audio", good.substr(0, good.size() - 300)},
        {"junk after the last page", good + "junk"},
        {"a second stream after the first", good + good},
        {"damaged identification header", flipped(40)},
        {"damaged audio", flipped(good.size() - 2000)},
    };
    for (const auto& c : cases) {
        // Refusal must not depend on decoding, so each file is tried with and without its samples.
        for (const bool keepSamples : {false, true}) {
            const auto decoded = DecodeOgg(c.bytes, keepSamples);
            ASSERT_FALSE(decoded) << c.name << " " << keepSamples;
            EXPECT_FALSE(decoded.Error().message.empty()) << c.name;
        }
    }
}

} // namespace
} // namespace host
