/*
 * Checks how the audio catalogue is read from JSON, how it is edited in code, and that the shipped
 * one covers the game's sounds. Entry and Catalogue build JSON in the authored form, so a test can
 * start from a valid entry and change one thing. Reading gives either a catalogue or an error with
 * a message, and the tests check that it succeeded before using the value. Log lines are part of
 * what is tested: dropped entries and missing clips are reported there and do not make the reading
 * fail.
 */
#include "SoundWorld.hpp"

#include "framework/LoadingScreen.hpp"
#include "framework/MessageBoxState.hpp"
#include "framework/PopupState.hpp"
#include "ingame/InGameTimer.hpp"

#include <filesystem>

namespace {

using AudioDataBaseTest = SoundWorld;
using content::GameConstants;
using host::Json;

// The defaults make an entry the reader accepts, so a test names only what matters to it. Type 0
// reads back as BGM, while 2 and -1 are refused.
Json Entry(const std::string& key, const std::string& clip, double volumeRate = 0.5, int type = 1,
           bool isLoop = false) {
    // Each inner pair starts with a string, which is what makes the braces build JSON objects and
    // not arrays.
    return {{"key", key},
            {"audioClipInfo",
             {{"_clip", clip}, {"_volumeRate", volumeRate}, {"_type", type}, {"_isLoop", isLoop}}}};
}

Json Catalogue(std::vector<Json> entries) {
    return {{"_audioDataInfoList", Json(std::move(entries))}};
}

TEST_F(AudioDataBaseTest, ReadsEntriesInAuthoredOrderWithTheirClips) {
    const auto catalogue = AudioDataBase::FromJson(Catalogue(
        {Entry("bgm", "Sounds/bgm_lobby", 0.7, 0, true), Entry("tap", "Sounds/eff_contain_O", 0.9)}));
    ASSERT_TRUE(catalogue) << catalogue.Error().message;
    ASSERT_EQ(catalogue->Count(), 2U);
    EXPECT_EQ(catalogue->AudioDataInfoList()[0].Key(), "bgm");
    const AudioClipInfo* bgm = catalogue->GetAudioClipInfo("bgm");
    ASSERT_NE(bgm, nullptr);
    EXPECT_EQ(bgm->Type(), AudioType::BGM);
    EXPECT_TRUE(bgm->IsLoop());
    EXPECT_FLOAT_EQ(bgm->VolumeRate(), 0.7f);
    ASSERT_NE(bgm->Clip(), nullptr);
    // The clip is named after the last part of its path: "Sounds/bgm_lobby" gives "bgm_lobby".
    EXPECT_EQ(bgm->Clip()->Name(), "bgm_lobby");
    EXPECT_GT(bgm->length(), 1.0f);
    // Keys are matched with their case, so "Bgm" does not find "bgm".
    EXPECT_EQ(catalogue->GetAudioClipInfo("Bgm"), nullptr);
}

TEST_F(AudioDataBaseTest, MalformedCataloguesAreRefusedWithTheReason) {
    const Json good = Entry("tap", "Sounds/eff_contain_O");
    // Copies the valid entry and replaces a single member of its clip information, so a refusal
    // can only be due to that member.
    auto with = [&good](const std::string& member, Json value) {
        Json entry = good;
        entry["audioClipInfo"][member] = std::move(value);
        return Catalogue({entry});
    };
    struct Case {
        const char* name;
        Json json;
        // A fragment the error message must contain, normally the offending member or the index of
        // the entry.
        const char* reason;
    };
    // Each case breaks one rule. Keys of 129 characters and clip paths of 257 are too long, a
    // volume must not lie below 0 or above 1, and a type of 0.5 is refused, not rounded. Entries
    // are counted from 0, and the last case shows that one bad entry refuses the whole catalogue
    // even when the one before it is good.
    const std::vector<Case> cases = {
        {"not an object", Json::array(), "_audioDataInfoList"},
        {"no list", Json::object(), "_audioDataInfoList"},
        {"list of the wrong kind", {{"_audioDataInfoList", 3}}, "_audioDataInfoList"},
        {"an extra member", {{"_audioDataInfoList", Json::array()}, {"x", 1}}, "_audioDataInfoList"},
        {"entry not an object", Catalogue({Json(5)}), "entry 0"},
        {"entry without key", Catalogue({Json{{"audioClipInfo", good["audioClipInfo"]}}}), "\"key\""},
        {"empty key", Catalogue({Entry("", "Sounds/eff_contain_O")}), "\"key\""},
        {"overlong key", Catalogue({Entry(std::string(129, 'k'), "Sounds/eff_contain_O")}), "\"key\""},
        {"volume above 1", with("_volumeRate", 1.5), "_volumeRate"},
        {"negative volume", with("_volumeRate", -0.1), "_volumeRate"},
        {"volume as text", with("_volumeRate", "1"), "_volumeRate"},
        {"unknown type", with("_type", 2), "_type"},
        {"type as a fraction", with("_type", 0.5), "_type"},
        {"loop as a number", with("_isLoop", 1), "_isLoop"},
        {"clip as a number", with("_clip", 7), "_clip"},
        {"overlong clip path", with("_clip", std::string(257, 'c')), "_clip"},
        {"second entry bad", Catalogue({good, Entry("b", "x", 0.5, -1)}), "entry 1"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure in this pass, since the loop shares the same checks
        // among all cases.
        SCOPED_TRACE(c.name);
        const auto refused = AudioDataBase::FromJson(c.json);
        ASSERT_FALSE(refused);
        EXPECT_NE(refused.Error().message.find(c.reason), std::string::npos) << refused.Error().message;
    }

    // All these entries carry the same key, which on its own leads only to a warning. The refusal
    // must therefore come from there being one more than MAX_ENTRIES.
    std::vector<Json> many(AudioDataBase::MAX_ENTRIES + 1, good);
    EXPECT_FALSE(AudioDataBase::FromJson(Catalogue(many)));
}

TEST_F(AudioDataBaseTest, RepeatedKeyKeepsTheFirstEntryWithOneWarning) {
    host::HostLogCapture capture;
    const auto catalogue = AudioDataBase::FromJson(
        Catalogue({Entry("tap", "Sounds/eff_contain_O", 0.9), Entry("tap", "Sounds/eff_contain_X", 0.2)}));
    ASSERT_TRUE(catalogue) << catalogue.Error().message;
    EXPECT_EQ(catalogue->Count(), 1U);
    // The two entries differ in volume and clip, so 0.9 and "eff_contain_O" show that the first
    // was kept whole and not mixed with the second.
    EXPECT_FLOAT_EQ(catalogue->GetAudioClipInfo("tap")->VolumeRate(), 0.9f);
    EXPECT_EQ(catalogue->GetAudioClipInfo("tap")->Clip()->Name(), "eff_contain_O");
    EXPECT_EQ(capture.Count("\"tap\""), 1U);
}

TEST_F(AudioDataBaseTest, MissingClipIsOneLogLineAndSilence) {
    host::HostLogCapture capture;
    auto catalogue = std::make_shared<AudioDataBase>();
    // One entry names a clip that does not exist, the other has an empty path. Neither makes the
    // reading fail; the entry stays in the catalogue with a null clip and a length of 0.
    auto read = AudioDataBase::FromJson(Catalogue({Entry("gone", "Sounds/no_such_clip"), Entry("none", "")}));
    ASSERT_TRUE(read) << read.Error().message;
    *catalogue = std::move(read).Value();
    EXPECT_EQ(capture.Count("no_such_clip"), 1U);
    EXPECT_EQ(catalogue->GetAudioClipInfo("gone")->Clip(), nullptr);
    EXPECT_FLOAT_EQ(catalogue->GetAudioClipInfo("gone")->length(), 0.0f);

    SoundManager* manager = StartSound(catalogue);
    // Counted after StartSound, so that objects made by the start-up are included. An unchanged
    // number then shows that playing an entry without a clip creates no object.
    const std::size_t live = host::Object::LiveCount();
    manager->PlayUISoundInstance("gone");
    manager->PlayUISoundInstance("none");
    EXPECT_EQ(host::Object::LiveCount(), live);
    // Still one line: the missing clip is reported when the catalogue is read and not again each
    // time it is played.
    EXPECT_EQ(capture.Count("no_such_clip"), 1U);
}

TEST_F(AudioDataBaseTest, AuthoringAddsNewKeysAndRemovesTheFirstEntry) {
    host::HostLogCapture capture;
    AudioDataBase catalogue;
    EXPECT_TRUE(catalogue.AddData("a", AudioClipInfo(Clip("a", 1.0f), 1.0f, AudioType::FX, false)));
    // The key is already taken, so the call returns false even though the clip is a different one.
    EXPECT_FALSE(catalogue.AddData("a", AudioClipInfo(Clip("b", 1.0f), 1.0f, AudioType::FX, false)));
    EXPECT_TRUE(catalogue.AddData("b", AudioClipInfo()));
    catalogue.RemoveData("a");
    // Removing an unknown key changes nothing, but it is logged like a successful removal, as the
    // two counts below show.
    catalogue.RemoveData("missing");
    ASSERT_EQ(catalogue.Count(), 1U);
    EXPECT_EQ(catalogue.AudioDataInfoList()[0].Key(), "b");
    EXPECT_EQ(capture.Count("RemoveData ket : a"), 1U);
    EXPECT_EQ(capture.Count("RemoveData ket : missing"), 1U);
    // An entry made without values is a flat, full-volume effect without a clip.
    const AudioClipInfo* b = catalogue.GetAudioClipInfo("b");
    EXPECT_EQ(b->Type(), AudioType::FX);
    EXPECT_FLOAT_EQ(b->VolumeRate(), 1.0f);
    // Type and volume are usable here, so it is the missing clip that makes the entry invalid for
    // playing.
    EXPECT_FALSE(SoundManager::IsValidAudioClipInfo(b));
}

// --- The shipped catalogue -------------------------------------------------------------------------

TEST_F(AudioDataBaseTest, EverySoundKeyOfTheGameIsShippedAndEveryClipDecodes) {
    // Capturing starts before the load, so that warnings given while reading count towards the
    // empty log required at the end.
    host::HostLogCapture capture;
    const auto catalogue = AudioDataBase::Load(SoundManager::AUDIO_DATA_PATH);
    ASSERT_NE(catalogue, nullptr) << ::testing::PrintToString(capture.Lines());

    const std::vector<std::string> music = {GameConstants::BGM_HOME, GameConstants::BGM_THEME_MODE,
                                            GameConstants::BGM_CHALLENGE_MODE};
    // Both lists are kept by hand: a new sound constant is checked only once it has been added
    // here.
    const std::vector<std::string> effects = {GameConstants::FX_LOADING_SCREEN_APPEAR,
                                              GameConstants::UIFX_READY_GO,
                                              GameConstants::UIFX_HURRY_UP,
                                              GameConstants::UIFX_CLEAR_ROUND,
                                              GameConstants::UIFX_GAME_OVER,
                                              GameConstants::UIFX_BASIC_LEVEL_COMPLETE,
                                              GameConstants::UIFX_MASTER_LEVEL_COMPLETE,
                                              GameConstants::FX_SHOW_BOARDS,
                                              GameConstants::FX_HIDE_BOARDS,
                                              GameConstants::FX_FIND_DIFFERENCE,
                                              GameConstants::FX_TOUCH_WRONG_POSITION,
                                              GameConstants::FX_HINT_USED,
                                              GameConstants::FX_TIME_TICK,
                                              GameConstants::FX_LEVEL_COMPLETE_STEMP,
                                              GameConstants::FX_THEME_COMPLETE_STEMP,
                                              GameConstants::FX_GET_REWARD_ITEM,
                                              InGameTimer::FX_INCREASE,
                                              InGameTimer::FX_DECREASE,
                                              PopupState::DEFAULT_FX_OPEN,
                                              PopupState::DEFAULT_FX_CLOSE,
                                              MessageBoxState::FX_BUTTON_CLICK,
                                              LoadingScreen::CURTAIN_SOUND};
    for (const std::string& key : music) {
        SCOPED_TRACE(key);
        const AudioClipInfo* info = catalogue->GetAudioClipInfo(key);
        ASSERT_TRUE(SoundManager::IsValidAudioClipInfo(info));
        EXPECT_EQ(info->Type(), AudioType::BGM);
        // Looping is required of the music only; the effects below are checked for their type and
        // a playable clip.
        EXPECT_TRUE(info->IsLoop());
    }
    for (const std::string& key : effects) {
        SCOPED_TRACE(key);
        const AudioClipInfo* info = catalogue->GetAudioClipInfo(key);
        ASSERT_TRUE(SoundManager::IsValidAudioClipInfo(info));
        EXPECT_EQ(info->Type(), AudioType::FX);
    }

    // Every clip of the catalogue decodes to samples, not only its header.
    for (const AudioDataInfo& entry : catalogue->AudioDataInfoList()) {
        SCOPED_TRACE(entry.Key());
        const auto& clip = entry.audioClipInfo().Clip();
        ASSERT_NE(clip, nullptr);
        // Decoding can fail even when the clip itself was found, so the error is printed with the
        // key of the entry.
        const auto withSamples = clip->WithSamples();
        ASSERT_TRUE(withSamples) << withSamples.Error().message;
        const auto& decoded = *withSamples;
        EXPECT_GT(decoded->FrameCount(), 0U);
        // A frame holds one sample for each channel, so 100 stereo frames must give 200 samples. A
        // clip that broke off in the middle of a frame would not fit this product.
        EXPECT_EQ(decoded->Samples().size(),
                  decoded->FrameCount() * static_cast<std::uint64_t>(decoded->Channels()));
        EXPECT_GT(clip->Length(), 0.05f);
    }
    // A repeated key or a missing clip would have left a line, so an empty log shows that the
    // shipped catalogue has neither.
    EXPECT_EQ(capture.Lines().size(), 0U) << ::testing::PrintToString(capture.Lines());
}

} // namespace
