#include "host/sdl/SdlAudioDevice.hpp"

#include "host/AudioClip.hpp"
#include "host/AudioSource.hpp"
#include "host/HostLogCapture.hpp"
#include "host/Object.hpp"
#include "host/ResourceStore.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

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

// The pack's clips play: music prepared ahead on its thread (played before the thread is done, it is
// waited for), an effect decoded when it first plays, the same effect again from what was decoded.
TEST_F(SdlAudioDeviceTest, PlaysThePacksClips) {
    const auto music = _store.Load<host::AudioClip>("Sounds/bgm_lobby");
    const auto effect = _store.Load<host::AudioClip>("Sounds/ui_popup_open");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effect, nullptr);
    _device->Prepare(*music);
    _device->Prepare(*effect);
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

} // namespace
