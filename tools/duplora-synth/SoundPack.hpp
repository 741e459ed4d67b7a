#pragma once

#include "AudioBuffer.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// The game's sounds and their catalogue: which key plays which clip, as music
// or effect, looped or not, at what volume factor. Writing the pack renders
// every clip to Sounds/<key>.ogg and the catalogue to Data/AudioDataBase.json
// under the assets root, in the catalogue's authored order.
class SoundPack {
public:
    // The game's sound types, with the values the catalogue stores.
    enum class AudioType { BGM = 0, FX = 1 };

    // What a clip is to the player, which sets how loud it plays: music sits under the effects, the
    // interface (titles, popups, buttons) beside them.
    enum class Kind { MUSIC, EFFECT, INTERFACE };

    struct Clip {
        std::string_view key;
        AudioType type;
        Kind kind;
        bool isLoop;
        AudioBuffer (*render)();
    };

    static constexpr std::string_view CATALOGUE_FILE = "Data/AudioDataBase.json";
    static constexpr std::string_view SOUNDS_FOLDER = "Sounds";
    static constexpr std::string_view CLIP_EXTENSION = ".ogg";
    // Every clip is peak-normalised before it is encoded, for the most resolution, with headroom for
    // the codec's ripple; its catalogue volume factor then brings its integrated loudness, decoded, to
    // the target of its kind.
    static constexpr double PEAK_DB = -1.0;
    static constexpr double EFFECT_LUFS = -16.0;
    static constexpr double INTERFACE_LUFS = -16.0;
    static constexpr double MUSIC_LUFS = EFFECT_LUFS - 6.0;

    static double TargetOf(Kind kind);
    // The integrated loudness of a clip as the game plays it: a mono effect goes to both speakers at
    // full level, which sounds 3 dB louder than the one channel it is measured on.
    static std::optional<double> PlayedLoudness(const AudioBuffer& buffer);
    // The catalogue volume factor that plays a clip of `loudness` (LUFS) at its kind's target, rounded
    // to three decimals as the catalogue stores it; nothing when the target would need a factor above 1.
    static std::optional<float> VolumeRateFor(Kind kind, double loudness);

    static const std::vector<Clip>& Clips();
    // The resource path of a clip, without extension: "Sounds/<key>".
    static std::string ResourcePath(std::string_view key);
    // The catalogue, with one volume factor per clip in the clips' order.
    static nlohmann::ordered_json Catalogue(const std::vector<float>& volumeRates);

    // Renders and writes the whole pack; prints one line per clip. False, with
    // the reason printed, when a file cannot be written.
    static bool Write(const std::filesystem::path& root, std::ostream& out);
    // One clip line of the listing: length, channels, peak, RMS and integrated loudness.
    static void Describe(std::ostream& out, std::string_view key, const AudioBuffer& buffer);
};

} // namespace synth
