#include "SoundPack.hpp"

#include "Music.hpp"
#include "SoundEffects.hpp"
#include "WavFile.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>

namespace synth {

namespace {

double Decibels(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -120.0;
}

} // namespace

const std::vector<SoundPack::Clip>& SoundPack::Clips() {
    using enum AudioType;
    // Music sits under the effects; the cues that carry news (found, clear,
    // game over) are the loudest, the frequent small ones (popups, ticks) the softest.
    static const std::vector<Clip> CLIPS{
        {"bgm_lobby", BGM, true, 0.7f, Music::Lobby},
        {"bgm_ingame_theme_mode", BGM, true, 0.65f, Music::ThemeMode},
        {"bgm_ingame_challenge_mode", BGM, true, 0.6f, Music::ChallengeMode},
        {"eff_contain_O", FX, false, 0.9f, SoundEffects::FoundDifference},
        {"eff_contain_X", FX, false, 0.75f, SoundEffects::WrongTap},
        {"eff_hint_use", FX, false, 0.8f, SoundEffects::HintUse},
        {"eff_get_item", FX, false, 0.85f, SoundEffects::GetItem},
        {"eff_curtain_open", FX, false, 0.7f, SoundEffects::CurtainOpen},
        {"eff_curtain_close", FX, false, 0.75f, SoundEffects::CurtainClose},
        {"eff_time_refill", FX, false, 0.75f, SoundEffects::TimeRefill},
        {"eff_time_penalty", FX, false, 0.8f, SoundEffects::TimePenalty},
        {"eff_time_warning_tick", FX, true, 0.7f, SoundEffects::WarningTick},
        {"ui_title_readygo", FX, false, 0.9f, SoundEffects::ReadyGo},
        {"ui_title_hurryup", FX, false, 0.7f, SoundEffects::HurryUp},
        {"ui_title_clear", FX, false, 1.0f, SoundEffects::ClearFanfare},
        {"ui_title_gameOver", FX, false, 0.9f, SoundEffects::GameOver},
        {"ui_get_medal", FX, false, 0.9f, SoundEffects::Medal},
        {"ui_clear_Mstemp", FX, false, 0.9f, SoundEffects::MasterStamp},
        {"ui_popup_open", FX, false, 0.7f, SoundEffects::PopupOpen},
        {"ui_popup_close", FX, false, 0.7f, SoundEffects::PopupClose},
        {"ui_button_click", FX, false, 0.7f, SoundEffects::ButtonClick},
    };
    return CLIPS;
}

std::string SoundPack::ResourcePath(std::string_view key) {
    return std::string(SOUNDS_FOLDER) + "/" + std::string(key);
}

nlohmann::ordered_json SoundPack::Catalogue() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Clip& clip : Clips()) {
        nlohmann::ordered_json info;
        info["_clip"] = ResourcePath(clip.key);
        // Written through a short decimal so the file reads 0.7, not 0.699999988.
        info["_volumeRate"] = std::round(static_cast<double>(clip.volumeRate) * 1000.0) / 1000.0;
        info["_type"] = static_cast<int>(clip.type);
        info["_isLoop"] = clip.isLoop;
        nlohmann::ordered_json entry;
        entry["key"] = clip.key;
        entry["audioClipInfo"] = std::move(info);
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json catalogue;
    catalogue["_audioDataInfoList"] = std::move(list);
    return catalogue;
}

void SoundPack::Describe(std::ostream& out, std::string_view key, const AudioBuffer& buffer) {
    char line[160];
    std::snprintf(line, sizeof line, "%-28.*s %s %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS",
                  static_cast<int>(key.size()), key.data(), buffer.Channels() == 2 ? "stereo" : "mono  ",
                  buffer.Seconds(), Decibels(buffer.Peak()), Decibels(buffer.Rms()));
    out << line;
}

bool SoundPack::Write(const std::filesystem::path& root, std::ostream& out) {
    std::error_code code;
    const std::filesystem::path sounds = root / SOUNDS_FOLDER;
    const std::filesystem::path catalogue = root / CATALOGUE_FILE;
    for (const std::filesystem::path& folder : {sounds, catalogue.parent_path()}) {
        std::filesystem::create_directories(folder, code);
        if (code) {
            out << "duplora-synth: cannot create " << folder.string() << ": " << code.message() << "\n";
            return false;
        }
    }
    // The clips do not depend on each other: render them side by side. Each clip
    // seeds its own noise, so the bytes do not depend on the order of rendering.
    std::vector<std::future<AudioBuffer>> renders;
    for (const Clip& clip : Clips()) {
        renders.push_back(std::async(std::launch::async, [render = clip.render] {
            AudioBuffer buffer = render();
            buffer.Normalise(PEAK_DB);
            return buffer;
        }));
    }
    bool written = true;
    for (std::size_t i = 0; i < renders.size(); ++i) {
        const Clip& clip = Clips()[i];
        const AudioBuffer buffer = renders[i].get();
        std::string error;
        if (!WavFile::Write(sounds / (std::string(clip.key) + ".wav"), buffer, error)) {
            out << "duplora-synth: " << error << "\n";
            written = false;
            continue;
        }
        Describe(out, clip.key, buffer);
        out << "\n";
    }
    if (!written) {
        return false;
    }
    // The catalogue goes last, so it never names a clip that was not written.
    std::filesystem::path temporary = catalogue;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << Catalogue().dump(2) << "\n";
        file.flush();
        if (!file) {
            out << "duplora-synth: cannot write " << temporary.string() << "\n";
            return false;
        }
    }
    std::filesystem::rename(temporary, catalogue, code);
    if (code) {
        out << "duplora-synth: cannot replace " << catalogue.string() << ": " << code.message() << "\n";
        return false;
    }
    out << "duplora-synth: wrote " << Clips().size() << " clips and " << CATALOGUE_FILE << "\n";
    return true;
}

} // namespace synth
