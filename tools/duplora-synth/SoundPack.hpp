#pragma once

#include "AudioBuffer.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// The game's sounds and their catalogue: which key plays which clip, as music
// or effect, looped or not, at what volume factor. Writing the pack renders
// every clip to Sounds/<key>.wav and the catalogue to Data/AudioDataBase.json
// under the assets root, in the catalogue's authored order.
class SoundPack {
public:
    // The game's sound types, with the values the catalogue stores.
    enum class AudioType { BGM = 0, FX = 1 };

    struct Clip {
        std::string_view key;
        AudioType type;
        bool isLoop;
        float volumeRate;
        AudioBuffer (*render)();
    };

    static constexpr std::string_view CATALOGUE_FILE = "Data/AudioDataBase.json";
    static constexpr std::string_view SOUNDS_FOLDER = "Sounds";
    static constexpr double PEAK_DB = -1.0;

    static const std::vector<Clip>& Clips();
    // The resource path of a clip, without extension: "Sounds/<key>".
    static std::string ResourcePath(std::string_view key);
    static nlohmann::ordered_json Catalogue();

    // Renders and writes the whole pack; prints one line per clip. False, with
    // the reason printed, when a file cannot be written.
    static bool Write(const std::filesystem::path& root, std::ostream& out);
    // One clip line of the listing: length, channels, peak and RMS.
    static void Describe(std::ostream& out, std::string_view key, const AudioBuffer& buffer);
};

} // namespace synth
