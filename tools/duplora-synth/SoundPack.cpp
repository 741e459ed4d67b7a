/*
 * Turns a fixed table of clips into encoded sound files and a JSON catalogue that gives each clip
 * its path, type, loop flag and volume factor. Write drives the rest: it renders and encodes the
 * clips in parallel, decodes them again, measures the result and derives a volume factor from it.
 * The table's order ties the steps together, because the renders, the volume factors and the
 * catalogue entries are matched by index. A clip that fails does not stop the loop, but it does
 * keep the catalogue from being written.
 */
#include "SoundPack.hpp"

#include "Loudness.hpp"
#include "Music.hpp"
#include "OggFile.hpp"
#include "SoundEffects.hpp"
#include "host/AtomicFile.hpp"

#include <cmath>
#include <cstdio>
#include <future>

namespace synth {

namespace {

// Silence has no logarithm, so a level of zero reads as a floor of -120 dB. A level of 0.5 gives
// about -6.02.
double Decibels(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -120.0;
}

} // namespace

const std::vector<SoundPack::Clip>& SoundPack::Clips() {
    using enum AudioType;
    using enum Kind;
    // Built once, on the first call. The order here is the order of the catalogue, and Write and
    // Catalogue both index by it.
    static const std::vector<Clip> CLIPS{
        {"bgm_lobby", BGM, MUSIC, true, Music::Lobby},
        {"bgm_ingame_theme_mode", BGM, MUSIC, true, Music::ThemeMode},
        {"bgm_ingame_challenge_mode", BGM, MUSIC, true, Music::ChallengeMode},
        {"eff_contain_O", FX, EFFECT, false, SoundEffects::FoundDifference},
        {"eff_contain_X", FX, EFFECT, false, SoundEffects::WrongTap},
        {"eff_hint_use", FX, EFFECT, false, SoundEffects::HintUse},
        {"eff_get_item", FX, EFFECT, false, SoundEffects::GetItem},
        {"eff_curtain_open", FX, EFFECT, false, SoundEffects::CurtainOpen},
        {"eff_curtain_close", FX, EFFECT, false, SoundEffects::CurtainClose},
        {"eff_time_refill", FX, EFFECT, false, SoundEffects::TimeRefill},
        {"eff_time_penalty", FX, EFFECT, false, SoundEffects::TimePenalty},
        {"eff_time_warning_tick", FX, EFFECT, true, SoundEffects::WarningTick},
        {"ui_title_readygo", FX, INTERFACE, false, SoundEffects::ReadyGo},
        {"ui_title_hurryup", FX, INTERFACE, false, SoundEffects::HurryUp},
        {"ui_title_clear", FX, INTERFACE, false, SoundEffects::ClearFanfare},
        {"ui_title_gameOver", FX, INTERFACE, false, SoundEffects::GameOver},
        {"ui_get_medal", FX, INTERFACE, false, SoundEffects::Medal},
        {"ui_clear_Mstemp", FX, INTERFACE, false, SoundEffects::MasterStamp},
        {"ui_popup_open", FX, INTERFACE, false, SoundEffects::PopupOpen},
        {"ui_popup_close", FX, INTERFACE, false, SoundEffects::PopupClose},
        {"ui_button_click", FX, INTERFACE, false, SoundEffects::ButtonClick},
    };
    return CLIPS;
}

double SoundPack::TargetOf(Kind kind) {
    switch (kind) {
    case Kind::MUSIC:
        return MUSIC_LUFS;
    case Kind::EFFECT:
        return EFFECT_LUFS;
    case Kind::INTERFACE:
        return INTERFACE_LUFS;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return EFFECT_LUFS;
}

std::optional<double> SoundPack::PlayedLoudness(const AudioBuffer& buffer) {
    const std::optional<double> loudness = Loudness::Integrated(buffer);
    // A buffer with no measurable loudness stays without a value, and Write then refuses the clip.
    if (!loudness) {
        return std::nullopt;
    }
    // The term is about 3.01 dB, so a mono clip measured at -13 LUFS counts as -9.99.
    return buffer.Channels() == 1 ? *loudness + 10.0 * std::log10(2.0) : *loudness;
}

std::optional<float> SoundPack::VolumeRateFor(Kind kind, double loudness) {
    // The gap in decibels becomes an amplitude factor. An effect at -9.99 LUFS with a target of
    // -16 needs -6.01 dB, which is 10^(-0.3005), or 0.5006, kept as 0.501.
    const double rate = std::round(std::pow(10.0, (TargetOf(kind) - loudness) / 20.0) * 1000.0) / 1000.0;
    // Tested after rounding, so 1.0004 passes as 1.0, while a factor below 0.0005 becomes zero and
    // is refused rather than muting the clip.
    if (rate > 1.0 || rate <= 0.0) {
        return std::nullopt;
    }
    return static_cast<float>(rate);
}

std::string SoundPack::ResourcePath(std::string_view key) {
    return std::string(SOUNDS_FOLDER) + "/" + std::string(key);
}

// The caller must pass at least as many factors as there are clips, because the index is not
// checked. The ordered JSON type keeps the fields in the order they are assigned here.
nlohmann::ordered_json SoundPack::Catalogue(const std::vector<float>& volumeRates) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < Clips().size(); ++i) {
        const Clip& clip = Clips()[i];
        nlohmann::ordered_json info;
        info["_clip"] = ResourcePath(clip.key);
        // Written through a short decimal so the file reads 0.7, not 0.699999988.
        info["_volumeRate"] = std::round(static_cast<double>(volumeRates[i]) * 1000.0) / 1000.0;
        // Stored as the enumerator's number, so renumbering AudioType changes the catalogue's
        // meaning.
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
    // snprintf cuts a line that would not fit. The key is printed with an explicit length because
    // a string_view need not end in a null.
    char line[200];
    // This is the plain measured loudness, without the mono correction of PlayedLoudness, so a
    // mono clip lists about 3 dB below the level its factor is based on.
    const std::optional<double> loudness = Loudness::Integrated(buffer);
    std::snprintf(line, sizeof line, "%-28.*s %s %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS  %6.1f LUFS",
                  static_cast<int>(key.size()), key.data(), buffer.Channels() == 2 ? "stereo" : "mono  ",
                  buffer.Seconds(), Decibels(buffer.Peak()), Decibels(buffer.Rms()),
                  loudness ? *loudness : -120.0);
    // No line break here: Write appends the byte count and ends the line.
    out << line;
}

bool SoundPack::Write(const std::filesystem::path& root, std::ostream& out) {
    std::error_code code;
    const std::filesystem::path sounds = root / SOUNDS_FOLDER;
    const std::filesystem::path catalogue = root / CATALOGUE_FILE;
    // The folder is the synthesiser's own: clips of an older pack (another format, a key gone) go.
    std::filesystem::remove_all(sounds, code);
    for (const std::filesystem::path& folder : {sounds, catalogue.parent_path()}) {
        std::filesystem::create_directories(folder, code);
        if (code) {
            out << "duplora-synth: cannot create " << folder.string() << ": " << code.message() << "\n";
            return false;
        }
    }
    // The clips do not depend on each other: render and encode them side by side. Each clip seeds
    // its own noise, so the bytes do not depend on the order of rendering. A clip is measured as the
    // game will play it, decoded from its bytes, so that its volume factor allows for the codec.
    struct Encoded {
        std::vector<std::uint8_t> bytes;
        // Starts as a failure so that an Encoded can exist before the decoder's result is
        // assigned.
        host::Result<AudioBuffer> decoded = host::Failure{};
    };
    std::vector<std::future<Encoded>> renders;
    for (const Clip& clip : Clips()) {
        // Each task copies the function pointer and shares no buffer with the others, so a render
        // function must not touch unguarded shared state.
        renders.push_back(std::async(std::launch::async, [render = clip.render] {
            AudioBuffer buffer = render();
            buffer.Normalise(PEAK_DB);
            Encoded encoded;
            encoded.bytes = OggFile::Encode(buffer);
            encoded.decoded = OggFile::Decode(encoded.bytes);
            return encoded;
        }));
    }

    bool written = true;
    std::vector<float> volumeRates;
    std::size_t packBytes = 0;
    // Results are taken in table order whichever finishes first, which keeps the report and the
    // factors in that order. get() waits for the task and rethrows anything it threw.
    for (std::size_t i = 0; i < renders.size(); ++i) {
        const Clip& clip = Clips()[i];
        const Encoded encoded = renders[i].get();
        if (!encoded.decoded) {
            out << "duplora-synth: " << clip.key
                << " does not decode after encoding: " << encoded.decoded.Error().message << "\n";
            written = false;
            // Carries on so that one run reports every failing clip.
            continue;
        }
        const AudioBuffer& buffer = *encoded.decoded;
        const std::optional<double> loudness = PlayedLoudness(buffer);
        const std::optional<float> rate = loudness ? VolumeRateFor(clip.kind, *loudness) : std::nullopt;
        if (!rate) {
            out << "duplora-synth: " << clip.key << " cannot play at " << TargetOf(clip.kind)
                << " LUFS (it measures " << (loudness ? std::to_string(*loudness) : "nothing") << ")\n";
            written = false;
            continue;
        }
        // A skipped clip adds no factor, so after one the later factors no longer line up with the
        // table. The return below the loop keeps such a list from reaching Catalogue.
        volumeRates.push_back(*rate);
        // A view of the encoded bytes without a copy, valid while `encoded` lives, which is to the
        // end of this pass.
        const std::string_view bytes(reinterpret_cast<const char*>(encoded.bytes.data()),
                                     encoded.bytes.size());
        if (const host::Result<void> wrote = host::AtomicFile::Write(
                sounds / (std::string(clip.key) + std::string(CLIP_EXTENSION)), bytes);
            !wrote) {
            out << "duplora-synth: " << wrote.Error().message << "\n";
            written = false;
            continue;
        }
        Describe(out, clip.key, buffer);
        out << "  " << encoded.bytes.size() << " bytes\n";
        packBytes += encoded.bytes.size();
    }
    // Clips already written stay on disk, but the catalogue is left as it was.
    if (!written) {
        return false;
    }
    // The catalogue goes last, so it never names a clip that was not written.
    if (const host::Result<void> wrote =
            host::AtomicFile::Write(catalogue, Catalogue(volumeRates).dump(2) + "\n");
        !wrote) {
        out << "duplora-synth: " << wrote.Error().message << "\n";
        return false;
    }
    out << "duplora-synth: wrote " << Clips().size() << " clips (" << packBytes << " bytes) and "
        << CATALOGUE_FILE << "\n";
    return true;
}

} // namespace synth
