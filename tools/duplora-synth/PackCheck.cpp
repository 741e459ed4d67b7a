/*
 * Measures a written sound pack and reports the outcome as "ok" and "FAIL" lines on the caller's
 * stream. Run drives three stages in order: a codec round trip in memory, the JSON catalogue
 * against the pack's clip table, then the decoded clips against limits on length, level and edges.
 * The catalogue stage hands its volume factors to the clip stage as a vector matched to the table
 * by index, and an empty vector stands for a refused catalogue. No state is kept between calls;
 * the clip table is the common reference for the last two stages.
 */
#include "PackCheck.hpp"

#include "OggFile.hpp"
#include "SoundPack.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>

// Index: measurements of a decoded clip; the codec self-check; the catalogue
// against the pack's clip table; every clip against the pack's rules; Run.

namespace synth {

namespace {

// Both music bounds are inclusive: exactly 30 or 60 seconds passes. Effects have an upper bound
// only.
constexpr double MUSIC_MIN_SECONDS = 30.0;
constexpr double MUSIC_MAX_SECONDS = 60.0;
constexpr double EFFECT_MAX_SECONDS = 5.0;
// Compared with the file's size before reading, because the whole catalogue is then held in memory
// as text and again as parsed JSON.
constexpr std::uintmax_t MAX_CATALOGUE_BYTES = 1024 * 1024;

// Converts an amplitude ratio, so 0.5 gives about -6.0 dB and 1.0 gives 0. Zero has no logarithm;
// the -120 keeps later differences finite.
double Decibels(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -120.0;
}

// Both values are linear sample differences, so they can be compared with each other directly.
struct LoopSeam {
    double step = 0.0;       // largest jump from the last frame to the first, over the channels
    double neighbours = 0.0; // largest jump between neighbouring frames on either side of the seam
};

// Takes the worst case over the channels for both values. The buffer needs at least one frame.
// Halving the frame count keeps the head and tail windows from overlapping in a short clip.
LoopSeam MeasureSeam(const AudioBuffer& buffer, std::size_t neighbours) {
    LoopSeam seam;
    const std::size_t frames = buffer.Frames();
    const std::size_t span = std::min(neighbours, frames / 2);
    for (int c = 0; c < buffer.Channels(); ++c) {
        seam.step =
            std::max(seam.step, static_cast<double>(std::abs(buffer.At(frames - 1, c) - buffer.At(0, c))));
        // With a span of 128 this compares 127 neighbouring pairs at each end. Writing i + 1 <
        // span, not i < span - 1, matters because span is unsigned and may be 0.
        for (std::size_t i = 0; i + 1 < span; ++i) {
            const double head = std::abs(buffer.At(i + 1, c) - buffer.At(i, c));
            const double tail = std::abs(buffer.At(frames - 1 - i, c) - buffer.At(frames - 2 - i, c));
            seam.neighbours = std::max({seam.neighbours, head, tail});
        }
    }
    return seam;
}

// Averages each channel by itself and takes the absolute value last. The halves of a wave cancel
// within a channel, but channels can't cancel each other: means of 0.01 and -0.01 give 0.01, not
// 0.
double LargestOffset(const AudioBuffer& buffer) {
    double offset = 0.0;
    for (int c = 0; c < buffer.Channels(); ++c) {
        double sum = 0.0;
        for (std::size_t f = 0; f < buffer.Frames(); ++f) {
            sum += buffer.At(f, c);
        }
        offset = std::max(offset, std::abs(sum / static_cast<double>(buffer.Frames())));
    }
    return offset;
}

double EdgeLevel(const AudioBuffer& buffer) {
    double level = 0.0;
    for (int c = 0; c < buffer.Channels(); ++c) {
        level = std::max({level, static_cast<double>(std::abs(buffer.At(0, c))),
                          static_cast<double>(std::abs(buffer.At(buffer.Frames() - 1, c)))});
    }
    return level;
}

} // namespace

bool PackCheck::CheckCodec(std::ostream& out) {
    // A stereo tone, a different one on each side, survives the round trip with its length and level.
    AudioBuffer tone(2, AudioBuffer::FramesOf(0.5));
    for (std::size_t f = 0; f < tone.Frames(); ++f) {
        const double t = static_cast<double>(f) / AudioBuffer::SAMPLE_RATE;
        tone.At(f, 0) = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * t));
        tone.At(f, 1) = static_cast<float>(0.25 * std::sin(2.0 * std::numbers::pi * 660.0 * t));
    }
    const std::vector<std::uint8_t> bytes = OggFile::Encode(tone);
    const host::Result<AudioBuffer> decoded = OggFile::Decode(bytes);
    // The test of decoded comes first because the rest dereference it. The frame count must match
    // exactly; only the level has a tolerance.
    const bool ok = decoded && decoded->Channels() == 2 && decoded->Frames() == tone.Frames() &&
                    std::abs(Decibels(decoded->Rms()) - Decibels(tone.Rms())) < CODEC_LEVEL_TOLERANCE_DB;
    if (!ok) {
        // The parentheses hold the decoder's message, or stay empty when decoding worked but the
        // channels, length or level differ.
        out << "FAIL ogg codec: a tone does not survive encoding and decoding ("
            << (decoded ? std::string() : decoded.Error().message) << ")\n";
        return false;
    }
    // A file cut short is refused rather than read short.
    const std::span<const std::uint8_t> cut(bytes.data(), bytes.size() / 2);
    // The sense is reversed here: a successful decode is the failure. The span only borrows the
    // encoded bytes, so they must outlive this call.
    if (OggFile::Decode(cut)) {
        out << "FAIL ogg codec: a file cut to half its length decodes\n";
        return false;
    }
    out << "ok   ogg codec round trip and truncation\n";
    return true;
}

// Compares entries with the clip table position by position, so order counts. The first mismatch
// returns an empty vector, which keeps partly gathered factors away from CheckClips.
std::vector<double> PackCheck::CheckCatalogue(const std::filesystem::path& root, std::ostream& out) {
    const std::filesystem::path path = root / SoundPack::CATALOGUE_FILE;
    std::error_code code;
    // The error_code overload turns a file that can't be examined into a FAIL line instead of an
    // exception.
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code || size > MAX_CATALOGUE_BYTES) {
        out << "FAIL catalogue: " << path.string() << " missing or too large\n";
        return {};
    }
    std::ifstream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The false argument turns off parse exceptions; bad JSON comes back as a discarded value,
    // tested next.
    const nlohmann::json catalogue = nlohmann::json::parse(text, nullptr, false);
    if (catalogue.is_discarded() || !catalogue.is_object() || !catalogue.contains("_audioDataInfoList") ||
        !catalogue["_audioDataInfoList"].is_array()) {
        out << "FAIL catalogue: not an object with an \"_audioDataInfoList\" array\n";
        return {};
    }
    const nlohmann::json& list = catalogue["_audioDataInfoList"];
    const std::vector<SoundPack::Clip>& clips = SoundPack::Clips();
    if (list.size() != clips.size()) {
        out << "FAIL catalogue: " << list.size() << " entries, the pack has " << clips.size() << "\n";
        return {};
    }
    std::set<std::string> keys;
    std::vector<double> volumeRates;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const SoundPack::Clip& clip = clips[i];
        // The order matters: each key is confirmed before it is indexed, since the const
        // operator[] must not be given an absent key. The type tests also keep the get calls below
        // from throwing.
        const bool wellFormed =
            entry.is_object() && entry.contains("key") && entry["key"].is_string() &&
            entry.contains("audioClipInfo") && entry["audioClipInfo"].is_object() &&
            entry["audioClipInfo"].contains("_clip") && entry["audioClipInfo"]["_clip"].is_string() &&
            entry["audioClipInfo"].contains("_volumeRate") &&
            entry["audioClipInfo"]["_volumeRate"].is_number() && entry["audioClipInfo"].contains("_type") &&
            entry["audioClipInfo"]["_type"].is_number_integer() &&
            entry["audioClipInfo"].contains("_isLoop") && entry["audioClipInfo"]["_isLoop"].is_boolean();
        if (!wellFormed) {
            out << "FAIL catalogue: entry " << i
                << " is not {key, audioClipInfo{_clip, _volumeRate, _type, _isLoop}}\n";
            return {};
        }
        const std::string key = entry["key"].get<std::string>();
        const nlohmann::json& info = entry["audioClipInfo"];
        const double volume = info["_volumeRate"].get<double>();
        // The volume factor is only held to a range here, above 0 and up to 1; CheckClips judges
        // whether it gives the right loudness.
        const bool matches = key == clip.key &&
                             info["_clip"].get<std::string>() == SoundPack::ResourcePath(clip.key) &&
                             info["_type"].get<int>() == static_cast<int>(clip.type) &&
                             info["_isLoop"].get<bool>() == clip.isLoop && volume > 0.0 && volume <= 1.0;
        // The insert runs only for an entry equal to its table row, so a repeat found here means
        // the table itself holds that key twice.
        if (!matches || !keys.insert(key).second) {
            out << "FAIL catalogue: entry " << i << " (\"" << key
                << "\") differs from the pack or repeats a key\n";
            return {};
        }
        volumeRates.push_back(volume);
    }
    out << "ok   catalogue " << SoundPack::CATALOGUE_FILE << ": " << list.size() << " entries\n";
    return volumeRates;
}

// Carries on after a bad clip, so one run reports on the whole table.
bool PackCheck::CheckClips(const std::filesystem::path& root, const std::vector<double>& volumeRates,
                           std::ostream& out) {
    bool ok = true;
    for (std::size_t i = 0; i < SoundPack::Clips().size(); ++i) {
        const SoundPack::Clip& clip = SoundPack::Clips()[i];
        const std::filesystem::path path =
            root / (SoundPack::ResourcePath(clip.key) + std::string(SoundPack::CLIP_EXTENSION));
        const host::Result<AudioBuffer> buffer = OggFile::Read(path);
        if (!buffer) {
            out << "FAIL " << clip.key << ": " << buffer.Error().message << "\n";
            ok = false;
            continue;
        }
        const LoopSeam seam = MeasureSeam(*buffer, LOOP_NEIGHBOURS);
        std::string problem;
        const bool music = clip.type == SoundPack::AudioType::BGM;
        const std::optional<double> loudness = SoundPack::PlayedLoudness(*buffer);
        // Without a catalogue the file's own loudness is all there is to show.
        const double volume = i < volumeRates.size() ? volumeRates[i] : 1.0;
        // The factor becomes a decibel shift: -14 LUFS at a factor of 0.5 plays at about -20. The
        // 0.0 for a silent clip is a filler that is neither judged nor printed.
        const double playing = loudness ? *loudness + Decibels(volume) : 0.0;
        const double seconds = buffer->Seconds();
        // Only the first problem found is reported. Silence is ruled out before the loudness
        // comparison, which needs a measured value.
        if (music ? (seconds < MUSIC_MIN_SECONDS || seconds > MUSIC_MAX_SECONDS)
                  : seconds > EFFECT_MAX_SECONDS) {
            problem = "length out of range";
        } else if (!loudness) {
            problem = "silent: no loudness can be measured";
        } else if (!music && buffer->Channels() != 1) {
            problem = "effects are mono";
        } else if (std::abs(Decibels(buffer->Peak()) - SoundPack::PEAK_DB) > PEAK_TOLERANCE_DB) {
            problem = "not normalised";
        } else if (!volumeRates.empty() &&
                   std::abs(playing - SoundPack::TargetOf(clip.kind)) > LOUDNESS_TOLERANCE) {
            char text[96];
            std::snprintf(text, sizeof text, "plays at %.1f LUFS, its kind's target is %.1f", playing,
                          SoundPack::TargetOf(clip.kind));
            problem = text;
        } else if (LargestOffset(*buffer) > DC_LIMIT) {
            problem = "off the centre line (DC offset)";
        } else if (clip.isLoop && seam.step > std::max(LOOP_STEP_FLOOR, seam.neighbours)) {
            // The larger limit applies: with steps of 0.03 around the seam a jump of 0.02 passes,
            // while in a quiet clip with steps of 0.001 a jump of 0.004 passes under the floor and
            // 0.006 fails.
            problem = "loop point steps";
        } else if (!clip.isLoop && EdgeLevel(*buffer) > EDGE_LIMIT) {
            problem = "does not start and end on silence";
        }
        out << (problem.empty() ? "ok   " : "FAIL ");
        SoundPack::Describe(out, clip.key, *buffer);
        char edges[80];
        if (clip.isLoop) {
            std::snprintf(edges, sizeof edges, "  loop step %.4f (around it %.4f)", seam.step,
                          seam.neighbours);
        } else {
            std::snprintf(edges, sizeof edges, "  edges %.4f", EdgeLevel(*buffer));
        }
        char level[40];
        std::snprintf(level, sizeof level, "  plays at %.1f LUFS", playing);
        out << edges << (loudness ? level : "") << (problem.empty() ? "" : "  <- " + problem) << "\n";
        ok = ok && problem.empty();
    }
    return ok;
}

// Each stage runs into its own variable rather than a chain of &&, so a failure doesn't hide the
// later reports. With a refused catalogue the clips are still checked, except for their target
// loudness, and the result is false.
bool PackCheck::Run(const std::filesystem::path& root, std::ostream& out) {
    const bool codec = CheckCodec(out);
    const std::vector<double> volumeRates = CheckCatalogue(root, out);
    const bool clips = CheckClips(root, volumeRates, out);
    const bool ok = codec && !volumeRates.empty() && clips;
    out << (ok ? "duplora-synth: pack is sound\n" : "duplora-synth: pack check FAILED\n");
    return ok;
}

} // namespace synth
