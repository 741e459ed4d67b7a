#pragma once

namespace content {

// The player's comfort settings, kept in the preference store beside the progress: the music and the
// effects volume (percent, in steps of `VOLUME_STEP`), reduced motion (gentler interface animations
// and no blinking, with every wait of the game's logic unchanged) and the left-handed layout (the
// in-game buttons on the left). Nothing here is part of the cloud saved game.
//
// Every read goes to the store, so the settings follow the data folder the start-up opens. A stored
// value that is out of range reads as its default and a value of the wrong kind never reaches the
// store's integers (the store leaves it out alone), so a damaged setting costs only itself;
// `ReportDamage` says which, once per start-up. Main loop only.
class ComfortSettings {
public:
    ComfortSettings() = delete;

    static constexpr const char* KEY_MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* KEY_EFFECTS_VOLUME = "EffectsVolume";
    static constexpr const char* KEY_REDUCED_MOTION = "ReducedMotion";
    static constexpr const char* KEY_LEFT_HANDED = "LeftHanded";
    static constexpr int MAX_VOLUME = 100;
    static constexpr int VOLUME_STEP = 10;
    static constexpr int DEFAULT_VOLUME = MAX_VOLUME;

    // 0 to `MAX_VOLUME`.
    static int MusicVolume();
    static int EffectsVolume();
    static bool ReducedMotion();
    static bool LeftHanded();

    // Volumes are clamped to 0..`MAX_VOLUME`.
    static void SetMusicVolume(int volume);
    static void SetEffectsVolume(int volume);
    static void SetReducedMotion(bool reducedMotion);
    static void SetLeftHanded(bool leftHanded);

    // One warning for every stored setting out of its range, naming it and the default used.
    static void ReportDamage();
};

} // namespace content
