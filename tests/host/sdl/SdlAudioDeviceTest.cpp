#include "host/sdl/SdlAudioDevice.hpp"

#include "host/AudioClip.hpp"
#include "host/AudioSource.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The mixer on SDL's dummy output, which takes what is mixed without a sound card.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::unique_ptr<host::SdlAudioDevice> device = host::SdlAudioDevice::Open();
        ASSERT_NE(device, nullptr);
        _device = device.get();
        _world.app().SetAudioDevice(std::move(device));
    }

    host::AudioSource* Speaker(std::shared_ptr<const host::AudioClip> clip) {
        host::AudioSource* source = host::Object::Create("Speaker")->AddComponent<host::AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }

    test::TestWorld _world;
    host::HostLogCapture _log;
    host::ResourceStore _store{DUPLORA_TEST_ASSETS_DIR};
    host::SdlAudioDevice* _device = nullptr;
};

// The pack's clips play: music streamed, an effect decoded when it first plays, the same effect again
// from what was decoded.
TEST_F(SdlAudioDeviceTest, PlaysThePacksClips) {
    const auto music = _store.Load<host::AudioClip>("Sounds/bgm_lobby");
    const auto effect = _store.Load<host::AudioClip>("Sounds/ui_popup_open");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effect, nullptr);
    Speaker(music)->Play();
    Speaker(effect)->Play();
    Speaker(effect)->Play();
    _world.TickFrames(3);
    EXPECT_TRUE(_log.Lines().empty()) << ::testing::PrintToString(_log.Lines());
}

// A clip whose file no longer holds it plays nothing, and says so once however often it is played.
TEST_F(SdlAudioDeviceTest, ReportsAClipThatCannotBePlayedOnce) {
    const auto gone = std::make_shared<const host::AudioClip>("gone", "Sounds/gone.ogg", 44100, 1, 4410);
    host::AudioSource* speaker = Speaker(gone);
    speaker->Play();
    speaker->Play();
    Speaker(gone)->Play();
    EXPECT_EQ(_log.Count("Sound Sounds/gone.ogg cannot be played"), 1U);
}

// Music is never held decoded: while the game's three pieces play, stop, play again, loop and cross
// over from one to the next (two at once, as a fade does), the device holds a stream's few blocks for
// each piece that plays and nothing for one that stopped, where a single piece decoded would take
// megabytes.
TEST_F(SdlAudioDeviceTest, HoldsMusicDecodedOnlyAFewBlocksAtATime) {
    std::vector<host::AudioSource*> speakers;
    for (const char* key :
         {"Sounds/bgm_lobby", "Sounds/bgm_ingame_theme_mode", "Sounds/bgm_ingame_challenge_mode"}) {
        const auto music = _store.Load<host::AudioClip>(key);
        ASSERT_NE(music, nullptr) << key;
        ASSERT_GT(music->FrameCount() * static_cast<std::uint64_t>(music->Channels()) * sizeof(float),
                  4U << 20);
        speakers.push_back(Speaker(music));
        speakers.back()->SetLoop(true);
    }
    const auto effect = _store.Load<host::AudioClip>("Sounds/ui_popup_open");
    ASSERT_NE(effect, nullptr);
    Speaker(effect)->Play();
    const std::size_t effects = _device->decodedBytes();
    ASSERT_GT(effects, 0U);
    // A stream's blocks: one decoded (the music is stereo) and one converted.
    const std::size_t stream = host::SdlClipStream::BLOCK_FRAMES * 4 * sizeof(float);

    // The speakers playing after each step.
    struct Step {
        const char* what;
        std::vector<int> play;
        std::vector<int> stop;
        std::size_t playing;
    };
    const Step steps[] = {
        {"the lobby", {0}, {}, 1},
        {"the lobby stopped", {}, {0}, 0},
        {"the lobby again", {0}, {}, 1},
        {"the lobby restarted while it plays", {0}, {}, 1},
        {"the lobby fading out as the theme comes in", {1}, {}, 2},
        {"the theme alone", {}, {0}, 1},
        {"the theme over to the challenge", {2}, {1}, 1},
        {"the lobby back in", {0}, {2}, 1},
        {"silence", {}, {0}, 0},
    };
    for (const Step& step : steps) {
        for (const int i : step.play) {
            speakers[static_cast<std::size_t>(i)]->Play();
        }
        for (const int i : step.stop) {
            speakers[static_cast<std::size_t>(i)]->Stop();
        }
        _world.TickFrames(2);
        EXPECT_EQ(_device->decodedBytes(), effects + step.playing * stream) << step.what;
    }
    EXPECT_TRUE(_log.Lines().empty()) << ::testing::PrintToString(_log.Lines());
}

} // namespace
