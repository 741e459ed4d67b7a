/*
 * Checks that comfort settings are read and stored within their range, and that a damaged value
 * costs only that setting. Each test opens the process-wide preference store over a temporary file
 * that also holds two progress values, which must come through unchanged. Stored changes are
 * checked by parsing the file itself, so a setter must have written it by the time it returns.
 */
#include "content/ComfortSettings.hpp"

#include "host/HostLogCapture.hpp"
#include "host/PreferenceStore.hpp"
#include "support/TemporaryFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace content {
namespace {

class ComfortSettingsTest : public ::testing::Test {
protected:
    // The store outlives the test, so a fresh one replaces it here. A destructor's body runs
    // before the members are destroyed, so `_folder` still exists at this point.
    ~ComfortSettingsTest() override { host::PreferenceStore::Instance() = host::PreferenceStore(); }

    // Opens the store over a preferences file holding `settings` beside two progress values.
    void OpenWith(const std::string& settings) {
        // `settings` is spliced in as raw JSON members, so it must be empty or begin with a comma.
        _folder.Write("prefs.json", "{\"Score\": 42, \"ItemCount\": 7" + settings + "}");
        host::PreferenceStore::Instance().Open(_folder.Path());
    }

    static void ExpectDefaults(const std::string& what) {
        EXPECT_EQ(ComfortSettings::MusicVolume(), ComfortSettings::DEFAULT_VOLUME) << what;
        EXPECT_EQ(ComfortSettings::EffectsVolume(), ComfortSettings::DEFAULT_VOLUME) << what;
        EXPECT_FALSE(ComfortSettings::ReducedMotion()) << what;
        EXPECT_FALSE(ComfortSettings::LeftHanded()) << what;
    }

    static void ExpectProgressKept(const std::string& what) {
        EXPECT_EQ(host::PreferenceStore::Instance().GetInt("Score", 0), 42) << what;
        EXPECT_EQ(host::PreferenceStore::Instance().GetInt("ItemCount", 0), 7) << what;
    }

    TemporaryFolder _folder;
    host::HostLogCapture _log;
};

TEST_F(ComfortSettingsTest, StoredSettingsAreReadAndChangesStoredWithinTheirRange) {
    OpenWith(R"(, "MusicVolume": 30, "EffectsVolume": 0, "ReducedMotion": 1, "LeftHanded": 1)");
    EXPECT_EQ(ComfortSettings::MusicVolume(), 30);
    EXPECT_EQ(ComfortSettings::EffectsVolume(), 0);
    EXPECT_TRUE(ComfortSettings::ReducedMotion());
    EXPECT_TRUE(ComfortSettings::LeftHanded());

    // 130 is stored as 100 and -10 as 0. `LeftHanded` is not set here, so its stored 1 shows that
    // changing other settings keeps it.
    ComfortSettings::SetMusicVolume(130);
    ComfortSettings::SetEffectsVolume(-10);
    ComfortSettings::SetReducedMotion(false);
    const nlohmann::json stored = nlohmann::json::parse(_folder.Read("prefs.json"));
    EXPECT_EQ(stored["MusicVolume"], 100);
    EXPECT_EQ(stored["EffectsVolume"], 0);
    EXPECT_EQ(stored["ReducedMotion"], 0);
    EXPECT_EQ(stored["LeftHanded"], 1);
    ExpectProgressKept("after the changes");
}

TEST_F(ComfortSettingsTest, ADamagedSettingFallsBackToItsDefaultAndLeavesTheRest) {
    const struct {
        const char* name;
        const char* settings;
        std::size_t logLines;
    } cases[] = {
        {"volumes out of range", R"(, "MusicVolume": 101, "EffectsVolume": -1)", 2},
        {"switches out of range", R"(, "ReducedMotion": 2, "LeftHanded": -2147483648)", 2},
        {"texts", R"(, "MusicVolume": "loud", "ReducedMotion": "yes")", 2},
        {"NaN and fractions", R"(, "MusicVolume": "NaN", "EffectsVolume": 0.5, "LeftHanded": 1e10)", 3},
        {"other kinds", R"(, "MusicVolume": null, "ReducedMotion": true, "LeftHanded": [1])", 3},
    };
    for (const auto& c : cases) {
        // The cases share one log, so it is emptied before the file is opened; otherwise the lines
        // of earlier cases would be counted again.
        _log.Clear();
        OpenWith(c.settings);
        ComfortSettings::ReportDamage();
        // All four settings are compared, although a case damages only two or three: the others
        // are absent from the file and so have their defaults too. These reads come before the
        // line count, so they must not report the same damage a second time.
        ExpectDefaults(c.name);
        ExpectProgressKept(c.name);
        // One line for each damaged setting: from the store for the wrong kinds, from the report for
        // the values out of range.
        EXPECT_EQ(_log.Lines().size(), c.logLines) << c.name;
    }
}

} // namespace
} // namespace content
