/*
 * Drives background music through the sound manager frame by frame at 60 Hz and checks its fades,
 * its reuse of channels and its behaviour with sound off. Tests start the manager, play or stop a
 * key, step time with Tick and then read the channel that the key's fader holds. The fader is
 * reached through the manager's music player, so starting the manager comes first.
 */
#include "SoundWorld.hpp"

namespace {

using BgmPlayerTest = SoundWorld;
using content::GameConstants;

TEST_F(BgmPlayerTest, MusicFadesInToItsFactorInAboutASecond) {
    SoundManager* manager = StartSound();
    manager->PlayBgm("bgm_a");
    host::AudioSource* music = MusicChannel("bgm_a");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->gameObject()->name(), "BGM_bgm_a");
    EXPECT_EQ(music->gameObject()->parent(), manager->gameObject());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    EXPECT_EQ(music->priority(), 5);

    // Half a second is 30 frames, and half of the factor 0.6 is expected by then: an even rise of
    // about 0.01 a frame. The tolerance leaves room for two such steps.
    Tick(Frames(0.5));
    EXPECT_NEAR(music->volume(), 0.3f, 0.02f);
    Tick(Frames(0.5));
    EXPECT_NEAR(music->volume(), 0.6f, 0.011f);
    // At the target it stays there.
    Tick(Frames(2.0));
    EXPECT_NEAR(music->volume(), 0.6f, 0.011f);
}

TEST_F(BgmPlayerTest, LobbyToThemeMusicOverlapsForUnderASecond) {
    // With no catalogue given the shipped one stays in use, which has the game's own music keys;
    // the test catalogue has only made-up ones.
    SoundManager* manager = StartSound(nullptr);
    manager->PlayBgm(GameConstants::BGM_HOME);
    Tick(Frames(2.0));
    host::AudioSource* lobby = MusicChannel(GameConstants::BGM_HOME);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->isPlaying());

    manager->StopBgm(GameConstants::BGM_HOME);
    manager->PlayBgm(GameConstants::BGM_THEME_MODE);
    host::AudioSource* theme = MusicChannel(GameConstants::BGM_THEME_MODE);
    ASSERT_NE(theme, nullptr);
    ASSERT_NE(theme->gameObject(), lobby->gameObject());

    // The limit of 600 frames ends the loop when the lobby music never stops, so that a broken
    // fade fails the check for 60 instead of hanging the test.
    int overlap = 0;
    while (lobby->isPlaying() && overlap < 600) {
        EXPECT_TRUE(theme->isPlaying());
        Tick();
        ++overlap;
    }
    EXPECT_GT(overlap, 0);
    EXPECT_LT(overlap, 60);
    EXPECT_FALSE(Fader(GameConstants::BGM_HOME)->isFadeOut);
    Tick(Frames(1.0));
    EXPECT_NEAR(theme->volume(), Fader(GameConstants::BGM_THEME_MODE)->curVolumeRate, 0.011f);
}

TEST_F(BgmPlayerTest, PlayingMusicThatIsStillFadingOutTurnsTheFadeRoundOnOneChannel) {
    SoundManager* manager = StartSound();
    manager->PlayBgm("bgm_a");
    Tick(Frames(1.5));
    manager->StopBgm("bgm_a");
    Tick(Frames(0.3));
    host::AudioSource* music = MusicChannel("bgm_a");
    const float faded = music->volume();
    // Full volume is 0.6, so these bounds only make sure that the fade has begun and is not over
    // yet; the rest of the test depends on that.
    ASSERT_GT(faded, 0.1f);
    ASSERT_LT(faded, 0.5f);

    manager->PlayBgm("bgm_a");
    EXPECT_EQ(PlayingChannels(music->gameObject()), 1);
    // PlayBgm itself leaves the volume where the fade-out had brought it, and the rise begins with
    // the next frame.
    EXPECT_FLOAT_EQ(music->volume(), faded);
    Tick();
    EXPECT_GT(music->volume(), faded);
    Tick(Frames(1.0));
    EXPECT_EQ(PlayingChannels(music->gameObject()), 1);
    EXPECT_EQ(Channels(music->gameObject()).size(), 1U);
    EXPECT_NEAR(music->volume(), 0.6f, 0.011f);
}

TEST_F(BgmPlayerTest, MusicPlayedAgainAfterItsFadeOutStartsFromSilenceOnItsOwnObject) {
    SoundManager* manager = StartSound();
    manager->PlayBgm("bgm_a");
    Tick(Frames(1.5));
    manager->StopBgm("bgm_a");
    Tick(Frames(1.0));
    host::AudioSource* music = MusicChannel("bgm_a");
    ASSERT_FALSE(music->isPlaying());
    // Counted when the music's object already exists, so an equal count after the second PlayBgm
    // means that nothing new was made.
    const std::size_t live = host::Object::LiveCount();

    manager->PlayBgm("bgm_a");
    EXPECT_EQ(MusicChannel("bgm_a"), music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    EXPECT_EQ(host::Object::LiveCount(), live);
}

TEST_F(BgmPlayerTest, WithSoundOffMusicStopsAtOnceAndStaysMutedUntilSoundIsOn) {
    StartRecord(true);
    SoundManager* manager = StartSound();
    manager->PlayBgm("bgm_a");
    Tick(Frames(1.5));
    manager->TurnOffSound();
    manager->StopBgm("bgm_a");
    // No frame has passed since StopBgm, so the music has stopped within the call and not by
    // fading.
    EXPECT_FALSE(MusicChannel("bgm_a")->isPlaying());

    manager->PlayBgm("bgm_b");
    host::AudioSource* music = MusicChannel("bgm_b");
    Tick(Frames(1.5));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->mute());
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);

    manager->TurnOnSound();
    EXPECT_FALSE(music->mute());
    // The new music comes up at its full factor of 0.7 within the call, and the second of frames
    // that follows must not start a fade.
    EXPECT_FLOAT_EQ(Fader("bgm_b")->volumeRate, 0.7f);
    EXPECT_FLOAT_EQ(music->volume(), 0.7f);
    Tick(Frames(1.0));
    EXPECT_NEAR(music->volume(), 0.7f, 0.011f);
}

TEST_F(BgmPlayerTest, StoppingMusicThatNeverPlayedDoesNothing) {
    SoundManager* manager = StartSound();
    // Taken after the start-up, so that the manager's own objects do not count.
    const std::size_t live = host::Object::LiveCount();
    manager->StopBgm("bgm_a");
    EXPECT_EQ(Fader("bgm_a"), nullptr);
    EXPECT_EQ(host::Object::LiveCount(), live);
}

} // namespace
