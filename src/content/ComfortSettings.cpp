/*
 * Maps four settings onto integers in the preference store, with one Range per setting holding its
 * key, limits and default. The getters go through Read and the setters through Write, so the
 * limits are applied in both directions and in one place. ReportDamage checks the same ranges but
 * only logs, leaving the stored values as they are.
 */
#include "content/ComfortSettings.hpp"

#include "host/Debug.hpp"
#include "host/PreferenceStore.hpp"

#include <algorithm>
#include <string>

namespace content {

namespace {

// Both limits are inclusive, and the fallback must lie between them because Read returns it
// unchecked.
struct Range {
    const char* key;
    int min;
    int max;
    int fallback;
};

constexpr Range MUSIC_VOLUME{ComfortSettings::KEY_MUSIC_VOLUME, 0, ComfortSettings::MAX_VOLUME,
                             ComfortSettings::DEFAULT_VOLUME};
constexpr Range EFFECTS_VOLUME{ComfortSettings::KEY_EFFECTS_VOLUME, 0, ComfortSettings::MAX_VOLUME,
                               ComfortSettings::DEFAULT_VOLUME};
// A flag is held as 0 or 1; a stored 2 is out of range, so it reads as 0, false.
constexpr Range REDUCED_MOTION{ComfortSettings::KEY_REDUCED_MOTION, 0, 1, 0};
constexpr Range LEFT_HANDED{ComfortSettings::KEY_LEFT_HANDED, 0, 1, 0};

bool InRange(const Range& range, int value) {
    return range.min <= value && value <= range.max;
}

// Bad values are replaced, not clamped: a stored music volume of -5 reads as 100, whereas Write
// would turn -5 into 0.
int Read(const Range& range) {
    const int value = host::PreferenceStore::Instance().GetInt(range.key, range.fallback);
    return InRange(range, value) ? value : range.fallback;
}

void Write(const Range& range, int value) {
    host::PreferenceStore::Instance().SetInt(range.key, std::clamp(value, range.min, range.max));
}

} // namespace

int ComfortSettings::MusicVolume() {
    return Read(MUSIC_VOLUME);
}

int ComfortSettings::EffectsVolume() {
    return Read(EFFECTS_VOLUME);
}

bool ComfortSettings::ReducedMotion() {
    return Read(REDUCED_MOTION) == 1;
}

bool ComfortSettings::LeftHanded() {
    return Read(LEFT_HANDED) == 1;
}

void ComfortSettings::SetMusicVolume(int volume) {
    Write(MUSIC_VOLUME, volume);
}

void ComfortSettings::SetEffectsVolume(int volume) {
    Write(EFFECTS_VOLUME, volume);
}

void ComfortSettings::SetReducedMotion(bool reducedMotion) {
    Write(REDUCED_MOTION, reducedMotion ? 1 : 0);
}

void ComfortSettings::SetLeftHanded(bool leftHanded) {
    Write(LEFT_HANDED, leftHanded ? 1 : 0);
}

void ComfortSettings::ReportDamage() {
    const host::PreferenceStore& store = host::PreferenceStore::Instance();
    for (const Range& range : {MUSIC_VOLUME, EFFECTS_VOLUME, REDUCED_MOTION, LEFT_HANDED}) {
        // Asks the store directly, since Read would hide the bad value. An absent key yields the
        // fallback, which is in range, so a fresh store gives no warnings.
        const int value = store.GetInt(range.key, range.fallback);
        if (!InRange(range, value)) {
            host::Debug::LogWarning("The stored setting \"" + std::string(range.key) + "\" is " +
                                    std::to_string(value) + ", out of " + std::to_string(range.min) + ".." +
                                    std::to_string(range.max) + "; its default " +
                                    std::to_string(range.fallback) + " is used");
        }
    }
}

} // namespace content
