/*
 * Renders one sound pack to disk and runs PackCheck on copies of it, first untouched and then with
 * one clip spoiled. The untouched copy must pass, and its clips are also measured here, from the
 * decoded audio and the volume factor in the catalogue, so the result does not rest on PackCheck
 * alone. A spoiled copy must fail with a report line that carries both the clip's key and the
 * reason. The shared pack is only read after it has been written, which keeps the cases
 * independent of their order.
 */
#include "PackCheck.hpp"

#include "OggFile.hpp"
#include "SoundPack.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>

namespace synth {
namespace {

// One rendered pack for every case; each case spoils a copy of it.
class SoundPackCheck : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the cost of rendering is paid once; the
    // folder is held by a static pointer because each test gets a fixture object of its own.
    static void SetUpTestSuite() {
        _pack = new TemporaryFolder();
        std::ostringstream ignored;
        ASSERT_TRUE(SoundPack::Write(_pack->Path(), ignored));
    }
    static void TearDownTestSuite() {
        delete _pack;
        _pack = nullptr;
    }

    static std::string Key(std::size_t i) { return std::string(SoundPack::Clips()[i].key); }

    // The check's report on a copy of the pack after `spoil`.
    static std::string Check(const std::function<void(const std::filesystem::path&)>& spoil, bool& ok) {
        // The copy is scoped to this call, so a caller learns the outcome from the returned text
        // and `ok`, not from the files.
        TemporaryFolder copy;
        std::filesystem::copy(_pack->Path(), copy.Path(), std::filesystem::copy_options::recursive);
        spoil(copy.Path());
        std::ostringstream report;
        ok = PackCheck::Run(copy.Path(), report);
        return report.str();
    }

    static TemporaryFolder* _pack;
};

TemporaryFolder* SoundPackCheck::_pack = nullptr;

TEST_F(SoundPackCheck, WrittenPackPlaysEveryKindAtItsTarget) {
    bool ok = false;
    const std::string report = Check([](const std::filesystem::path&) {}, ok);
    EXPECT_TRUE(ok) << report;

    // Music sits 6 dB under the effects as played, and no factor is above 1.
    const nlohmann::json catalogue =
        nlohmann::json::parse(TemporaryFolder::ReadFile(_pack->Path() / SoundPack::CATALOGUE_FILE));
    // Clips and catalogue entries are paired by index, so the catalogue must list its clips in the
    // order of SoundPack::Clips().
    for (std::size_t i = 0; i < SoundPack::Clips().size(); ++i) {
        const SoundPack::Clip& clip = SoundPack::Clips()[i];
        const auto buffer = OggFile::Read(
            _pack->Path() / (SoundPack::ResourcePath(clip.key) + std::string(SoundPack::CLIP_EXTENSION)));
        ASSERT_TRUE(buffer) << buffer.Error().message;
        const double volume =
            catalogue["_audioDataInfoList"][i]["audioClipInfo"]["_volumeRate"].get<double>();
        // The factor scales the amplitude, so it is turned into decibels before it is added: a
        // factor of 0.5 lowers the measured loudness by about 6 dB.
        const double playing = *SoundPack::PlayedLoudness(*buffer) + 20.0 * std::log10(volume);
        // The music target is spelled out from the effects' level instead of taken from TargetOf,
        // so a change to the distance between the two shows up here.
        const double expected = clip.kind == SoundPack::Kind::MUSIC ? SoundPack::EFFECT_LUFS - 6.0
                                                                    : SoundPack::TargetOf(clip.kind);
        EXPECT_NEAR(playing, expected, PackCheck::LOUDNESS_TOLERANCE) << clip.key;
        EXPECT_LE(volume, 1.0) << clip.key;
    }
}

TEST_F(SoundPackCheck, FailsASpoiledClipNamingItsKey) {
    struct Case {
        std::size_t clip;
        std::string problem;
        std::function<void(const std::filesystem::path&, std::size_t)> spoil;
    };
    const auto clipFile = [](const std::filesystem::path& root, std::size_t i) {
        return root /
               (SoundPack::ResourcePath(SoundPack::Clips()[i].key) + std::string(SoundPack::CLIP_EXTENSION));
    };
    // The leading number is an index into SoundPack::Clips(), and the text is a part of the reason
    // expected on that clip's report line.
    const Case cases[] = {
        {19, "silent: no loudness can be measured",
         [clipFile](const std::filesystem::path& root, std::size_t i) {
             const auto buffer = OggFile::Read(clipFile(root, i));
             // A failed ASSERT leaves only this lambda; the check then runs on the unspoiled copy,
             // with the test already marked as failed.
             ASSERT_TRUE(buffer) << buffer.Error().message;
             // The silence has as many frames as the clip it replaces, so the clip's length stays
             // as it was and the loudness is what is wrong.
             const std::vector<std::uint8_t> silence = OggFile::Encode(AudioBuffer(1, buffer->Frames()));
             TemporaryFolder::WriteFile(clipFile(root, i),
                                        {reinterpret_cast<const char*>(silence.data()), silence.size()});
         }},
        {4, "plays at",
         [](const std::filesystem::path& root, std::size_t i) {
             const auto file = root / SoundPack::CATALOGUE_FILE;
             nlohmann::json catalogue = nlohmann::json::parse(TemporaryFolder::ReadFile(file));
             // This is a reference into the parsed catalogue, so the change below reaches the text
             // that is dumped; get_ref throws if the factor was stored as an integer.
             double& volume = catalogue["_audioDataInfoList"][i]["audioClipInfo"]["_volumeRate"]
                                  .get_ref<nlohmann::json::number_float_t&>();
             volume *= 2.0; // 6 dB too loud
             TemporaryFolder::WriteFile(file, catalogue.dump());
         }},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected result, so the test cannot pass on the initial
        // value.
        bool ok = true;
        const std::string report =
            Check([&c](const std::filesystem::path& root) { c.spoil(root, c.clip); }, ok);
        EXPECT_FALSE(ok) << report;
        std::istringstream lines(report);
        bool named = false;
        for (std::string line; std::getline(lines, line);) {
            // rfind with position 0 matches only at the start of the line. Key and reason must
            // stand on the same line, so a failure reported for another clip does not count.
            named |= line.rfind("FAIL " + Key(c.clip), 0) == 0 && line.find(c.problem) != std::string::npos;
        }
        EXPECT_TRUE(named) << Key(c.clip) << ": " << c.problem << "\n" << report;
    }
}

} // namespace
} // namespace synth
