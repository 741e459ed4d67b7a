#include "host/sdl/SdlClipStream.hpp"

#include "host/AudioClip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int OUTPUT_RATE = 44100;
constexpr std::size_t BUFFER_FRAMES = 1024;

struct Case {
    const char* clip;
    bool loop;
    float left;
    float right;
    // How much of the clip's length is mixed: past its end, so that the seam or the silence after it shows.
    double lengths;
};

// What the stream mixes, buffer by buffer as the mixer asks, equals the clip decoded in full, frame for
// frame: a mono effect spread on both sides and looped over its seam, a stereo piece of music that
// ends in silence; each side at its own level, added to what was already in the buffer.
TEST(SdlClipStreamTest, MixesTheClipAsDecodedInFull) {
    const Case cases[] = {
        {"Sounds/ui_title_readygo.ogg", true, 1.0f, 0.5f, 3.5},
        {"Sounds/bgm_lobby.ogg", false, 0.25f, 1.0f, 1.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const auto read = host::AudioClip::ReadFile(
            (std::filesystem::path(DUPLORA_TEST_ASSETS_DIR) / c.clip).string(), false);
        ASSERT_TRUE(read) << read.Error().message;
        const auto& clip = *read;
        const auto full = clip->WithSamples();
        ASSERT_TRUE(full) << full.Error().message;
        auto opened = host::SdlClipStream::Open(*clip, OUTPUT_RATE, 2, c.loop);
        ASSERT_TRUE(opened) << opened.Error().message;
        const auto& stream = *opened;
        ASSERT_NE(stream, nullptr);
        stream->SetLevels(c.left, c.right);

        const auto frames = static_cast<std::size_t>(clip->FrameCount());
        const auto channels = static_cast<std::size_t>(clip->Channels());
        const auto mixed = static_cast<std::size_t>(static_cast<double>(frames) * c.lengths);
        std::vector<float> buffer(BUFFER_FRAMES * 2);
        std::size_t wrong = 0;
        std::size_t firstWrong = 0;
        for (std::size_t at = 0; at < mixed; at += BUFFER_FRAMES) {
            std::fill(buffer.begin(), buffer.end(), 0.125f);
            stream->MixInto(buffer);
            for (std::size_t f = 0; f < BUFFER_FRAMES; ++f) {
                const std::size_t frame = at + f;
                for (std::size_t side = 0; side < 2; ++side) {
                    float expected = 0.0f;
                    if (c.loop || frame < frames) {
                        expected =
                            (*full)->Samples()[(frame % frames) * channels + std::min(side, channels - 1)];
                    }
                    expected = 0.125f + expected * (side == 0 ? c.left : c.right);
                    if (std::abs(buffer[f * 2 + side] - expected) > 1e-6f && wrong++ == 0) {
                        firstWrong = frame;
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0U) << "first at frame " << firstWrong << " of " << frames;
        EXPECT_TRUE(stream->error().empty()) << stream->error();
        // A few blocks, where the whole clip takes its frames times its channels in floats.
        EXPECT_LE(stream->decodedBytes(), host::SdlClipStream::BLOCK_FRAMES * 4 * sizeof(float));
    }
}

} // namespace
