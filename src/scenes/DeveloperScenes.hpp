#pragma once

namespace host {
class SceneManager;
}

// The developer test screens, each a scene of its own reached only with `--scene NAME`: nothing in the
// game's screens leads to them. Each brings up the game's services through its own state manager
// (build information, data manager, sound, the online-service facade, in the game's order) and then
// shows one `DeveloperTestState`:
//   "AdsTest"       every placement of the advertising catalogue: banners loaded, shown, hidden and
//                   destroyed; interstitials and rewarded videos loaded and shown, with the reward;
//                   the build-phase toggle, which switches the ad units between the test and real ones
//   "SoundTest"     the music keys, any sound of the audio catalogue by key, mute
//   "ServicesTest"  sign in and out, the leaderboard, a score posted, the progress record saved to the
//                   cloud and loaded back (shown), a test analytics event
class DeveloperScenes {
public:
    static constexpr const char* ADS_SCENE = "AdsTest";
    static constexpr const char* SOUND_SCENE = "SoundTest";
    static constexpr const char* SERVICES_SCENE = "ServicesTest";
    // The analytics event the services screen sends.
    static constexpr const char* TEST_EVENT = "Developer_test_event";
    // The score the services screen posts.
    static constexpr int TEST_SCORE = 1234;
    // A key no catalogue holds: the sound screen offers it to show that it plays nothing.
    static constexpr const char* UNKNOWN_SOUND_KEY = "no_such_sound";

    DeveloperScenes() = delete;

    static void Register(host::SceneManager& scenes);
};
