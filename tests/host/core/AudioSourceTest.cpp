/*
 * Checks when an audio source counts as playing: until its clip's length has passed, until it is
 * disabled if it loops, and not at all without a clip. The device's play and stop counters show
 * which calls got through to it.
 */
#include "host/AudioSource.hpp"
#include "host/AudioClip.hpp"
#include "host/NullAudioDevice.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    test::TestWorld world;
    // Half a second at 1 kHz.
    std::shared_ptr<const host::AudioClip> clip = std::make_shared<host::AudioClip>("beep", "", 1000, 1, 500);
    host::AudioSource* source = host::Object::Create("Speaker")->AddComponent<host::AudioSource>();
    // The cast is unchecked and relies on the test world running with a NullAudioDevice.
    const host::NullAudioDevice& device() {
        return static_cast<const host::NullAudioDevice&>(world.app().audioDevice());
    }
};

TEST_F(AudioSourceTest, PlayingFollowsTheClipLengthOnRealTime) {
    source->SetClip(clip);
    // Scaled time now stands still, so the clip can end only if its length is measured on real
    // time.
    host::Time::SetTimeScale(0.0f);
    source->Play();
    EXPECT_EQ(device().plays(), 1u);
    // 500 frames at 1000 Hz last 0.5 s: still playing after 29 ticks, over after the 30th.
    world.TickFrames(29);
    EXPECT_TRUE(source->isPlaying());
    world.Tick();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingStaysPlayingUntilStoppedOrDisabled) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    world.TickFrames(100);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device().stops(), 1u);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClip) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device().plays(), 0u);
}

} // namespace
