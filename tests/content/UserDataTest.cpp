/*
 * Checks the player's progress record against the preference store and as saved-game bytes. Each
 * store test puts values in the store, fills a record from it through Load, changes the record,
 * and then looks at the record, the store or the file behind it. Values must be stored before
 * Load, since that is when the record takes them. The byte tests turn a record into bytes and
 * back, and also feed in bytes that must be refused.
 */
#include "content/UserData.hpp"

#include "content/ContentWorld.hpp"
#include "content/ThemeInfo.hpp"
#include "host/HostLogCapture.hpp"
#include "util/SavedGameBytes.hpp"

#include <array>

namespace {

using content::PlayMode;
using content::UserData;

class UserDataTest : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        // Pictures 1 and 2 share one theme object and 3 has another, so a count over one theme can
        // be told from a count over the catalogue.
        const auto nature = Theme("Nature", 1);
        _pictures = {Picture("1", nature), Picture("2", nature), Picture("3", Theme("City", 2))};
    }

    // A record filled from the store as the data manager fills it at start-up.
    UserData Load() {
        UserData data;
        std::string duplicate;
        // Printed on failure, the out parameter names the id that was found twice.
        EXPECT_TRUE(data.SetUserData(_pictures, duplicate)) << duplicate;
        return data;
    }

    // Posts are counted by this text in the log, so it must match the logged wording exactly,
    // spelling included. If the two drifted apart, the zero count would still pass, but the count
    // of one would fail.
    static constexpr const char* SUBMITTED = "vantu AddScoreToLeaderBorad : ";

    Pictures _pictures;
};

TEST_F(UserDataTest, FirstStartGivesSoundOnTenItemsNoScoreNothingCompleteAndWritesNothing) {
    const UserData data = Load();
    EXPECT_TRUE(data.IsOnSound());
    EXPECT_EQ(data.ItemCount(), 10);
    EXPECT_EQ(data.Score(), 0);
    EXPECT_FALSE(data.IsSync());
    for (const auto& picture : _pictures) {
        EXPECT_FALSE(data.IsCompleteThemePuzzle(PlayMode::THEME_BASIC, picture->Id()));
        EXPECT_FALSE(data.IsCompleteThemePuzzle(PlayMode::THEME_MASTER, picture->Id()));
    }
    // Reading the progress must never create entries: the store stays as the player left it.
    EXPECT_FALSE(std::filesystem::exists(_folder.Path() / "prefs.json"));
    // One entry per picture and level, in catalogue order, basic before master.
    const NrbfStringBoolDictionary expected = {{"1_THEME_BASIC", false}, {"1_THEME_MASTER", false},
                                               {"2_THEME_BASIC", false}, {"2_THEME_MASTER", false},
                                               {"3_THEME_BASIC", false}, {"3_THEME_MASTER", false}};
    ASSERT_TRUE(data.CompletePuzzleDic());
    EXPECT_EQ(*data.CompletePuzzleDic(), expected);
}

struct StoredFlag {
    int stored;
    bool reads;
};

class UserDataStoredFlag : public UserDataTest, public testing::WithParamInterface<StoredFlag> {};

// Only a stored 1 is true, for the sound flag and for completions alike.
TEST_P(UserDataStoredFlag, OnlyOneIsTrue) {
    // One parameter goes under both keys, so the two flags are held to the same reading. The basic
    // level of the same picture is not stored and must stay false.
    Store().SetInt("IsOnSound", GetParam().stored);
    Store().SetInt("2_THEME_MASTER", GetParam().stored);
    const UserData data = Load();
    EXPECT_EQ(data.IsOnSound(), GetParam().reads);
    EXPECT_EQ(data.IsCompleteThemePuzzle(PlayMode::THEME_MASTER, "2"), GetParam().reads);
    EXPECT_FALSE(data.IsCompleteThemePuzzle(PlayMode::THEME_BASIC, "2"));
}

INSTANTIATE_TEST_SUITE_P(Values, UserDataStoredFlag,
                         testing::Values(StoredFlag{1, true}, StoredFlag{0, false}, StoredFlag{2, false},
                                         StoredFlag{-1, false}));

TEST_F(UserDataTest, EveryChangeIsWrittenThroughAndReadBackByTheNextStart) {
    UserData data = Load();
    data.SetOnSound(false);
    // The fallback of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(Store().GetInt("IsOnSound", -1), 0);
    data.SetCompleteThemePuzzle(PlayMode::THEME_BASIC, "3");
    EXPECT_EQ(Store().GetInt("3_THEME_BASIC", -1), 1);

    // Opening the same folder again plays the part of a restart: the second record has to get its
    // values from what the first one wrote.
    host::PreferenceStore::Instance().Open(_folder.Path());
    const UserData next = Load();
    EXPECT_FALSE(next.IsOnSound());
    EXPECT_TRUE(next.IsCompleteThemePuzzle(PlayMode::THEME_BASIC, "3"));
    EXPECT_FALSE(next.IsCompleteThemePuzzle(PlayMode::THEME_MASTER, "3"));
}

TEST_F(UserDataTest, MasterCompletionLeavesBasicUntouched) {
    UserData data = Load();
    data.SetCompleteThemePuzzle(PlayMode::THEME_MASTER, "1");
    EXPECT_TRUE(data.IsCompleteThemePuzzle(PlayMode::THEME_MASTER, "1"));
    EXPECT_FALSE(data.IsCompleteThemePuzzle(PlayMode::THEME_BASIC, "1"));
    // Not just false but absent: completing one level must not write a key for the other.
    EXPECT_FALSE(Store().HasKey("1_THEME_BASIC"));

    content::ThemeInfo nature;
    const std::array<std::shared_ptr<const content::PuzzleImageData>, 2> natureList = {_pictures[0],
                                                                                       _pictures[1]};
    // The counts go into the object passed in and the same object comes back, which the address
    // comparison checks. Of the two pictures listed, one is complete at master level and none at
    // basic.
    EXPECT_EQ(&data.GetCompletedPuzzleCount(natureList, nature), &nature);
    EXPECT_EQ(nature.basicCompletedCount, 0);
    EXPECT_EQ(nature.masterCompletedCount, 1);
}

TEST_F(UserDataTest, ItemsGoDownToZeroAndUpAgainWrittenEachTime) {
    Store().SetInt("ItemCount", 1);
    UserData data = Load();
    EXPECT_EQ(data.UseItem(), 0);
    EXPECT_EQ(Store().GetInt("ItemCount", -1), 0);
    data.AddItem(10);
    EXPECT_EQ(data.ItemCount(), 10);
    EXPECT_EQ(Store().GetInt("ItemCount", -1), 10);
}

TEST_F(UserDataTest, OnlyAHigherScoreIsStoredAndPostedOnce) {
    StartFacade();
    Store().SetInt("Score", 30);
    UserData data = Load();
    // Starts after Load, so the counts below cover the UpdateScore calls alone.
    host::HostLogCapture capture;

    // Equal, lower, zero and negative scores against a stored 30; the equal one shows that the
    // comparison is strict.
    for (const int notBetter : {30, 29, 0, -5}) {
        data.UpdateScore(notBetter);
    }
    EXPECT_EQ(data.Score(), 30);
    EXPECT_EQ(capture.Count(SUBMITTED), 0U);

    // A write of the same value would hide a regression, so the file is watched instead of the value.
    const std::string before = TemporaryFolder::ReadFile(_folder.Path() / "prefs.json");
    data.UpdateScore(30);
    EXPECT_EQ(TemporaryFolder::ReadFile(_folder.Path() / "prefs.json"), before);

    data.UpdateScore(31);
    EXPECT_EQ(data.Score(), 31);
    EXPECT_EQ(Store().GetInt("Score", -1), 31);
    // Together the two counts say that there was one post and that it carried 31.
    EXPECT_EQ(capture.Count(std::string(SUBMITTED) + "31"), 1U);
    EXPECT_EQ(capture.Count(SUBMITTED), 1U);
}

TEST_F(UserDataTest, ADuplicatePictureIdIsRefusedAndNamed) {
    // The theme differs, yet the id still clashes, because the keys are built from id and level:
    // both pictures would own "2_THEME_BASIC".
    _pictures.push_back(Picture("2", Theme("City", 2)));
    UserData data;
    std::string duplicate;
    EXPECT_FALSE(data.SetUserData(_pictures, duplicate));
    EXPECT_EQ(duplicate, "2");
    // A refused catalogue leaves no dictionary behind, not even the entries met before the clash.
    EXPECT_FALSE(data.CompletePuzzleDic());
}

TEST_F(UserDataTest, SavedGameBytesReadBackWithTheSameFiveMembers) {
    Store().SetInt("Score", 1234);
    Store().SetInt("ItemCount", 3);
    UserData data = Load();
    data.SetOnSound(false);
    data.SetCompleteThemePuzzle(PlayMode::THEME_MASTER, "2");
    // A key outside the catalogue is added at the end, as the runtime's dictionary adds it.
    data.SetCompleteThemePuzzle(PlayMode::THEME_BASIC, "retired");
    data.IsSync(true);

    auto bytes = ObjectUtil::ToByteArray(&data);
    ASSERT_TRUE(bytes) << bytes.Error().message;
    ASSERT_TRUE(bytes.Value());
    // The result has two layers: the outer one tells whether reading worked, the inner one whether
    // there was a record. Both are checked before the copy is used.
    auto read = ObjectUtil::FromByteArray<UserData>(bytes.Value());
    ASSERT_TRUE(read) << read.Error().message;
    ASSERT_TRUE(read.Value());
    const UserData& copy = *read.Value();
    EXPECT_FALSE(copy.IsOnSound());
    EXPECT_EQ(copy.Score(), 1234);
    EXPECT_TRUE(copy.IsSync());
    EXPECT_EQ(copy.ItemCount(), 3);
    EXPECT_EQ(copy.CompletePuzzleDic(), data.CompletePuzzleDic());
    EXPECT_EQ(copy.CompletePuzzleDic()->back(), (std::pair<std::string, bool>("retired_THEME_BASIC", true)));
    EXPECT_TRUE(copy.IsCompleteThemePuzzle(PlayMode::THEME_MASTER, "2"));
    // The player id is asked of the games service and never carried.
    for (const auto& member : UserData::NrbfSchema().Members()) {
        EXPECT_NE(member.name, "UserId");
    }
    EXPECT_EQ(UserData::NrbfSchema().Members().size(), 5U);
}

// Absence is a success with nothing inside, not an error, in both directions.
TEST(UserDataBytes, NoRecordIsNoBytesAndNoBytesIsNoRecord) {
    auto bytes = ObjectUtil::ToByteArray<UserData>(nullptr);
    ASSERT_TRUE(bytes);
    EXPECT_FALSE(bytes.Value());
    auto read = ObjectUtil::FromByteArray<UserData>(std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read.Value());
}

TEST(UserDataBytes, BytesThatAreNotAProgressRecordAreRefused) {
    UserData data;
    // A record that was not filled from a store still gives bytes, which serve as the sound
    // starting point for the damaged copies.
    auto good = ObjectUtil::ToByteArray(&data);
    ASSERT_TRUE(good && good.Value());
    const std::vector<std::uint8_t>& whole = *good.Value();

    // In order: no bytes, a single zero, the last byte cut off, the first half alone, and 64 bytes
    // of 0xff. An empty vector must be an error, unlike the missing value in the test above.
    std::vector<std::vector<std::uint8_t>> hostile = {
        {},
        {0x00},
        std::vector<std::uint8_t>(whole.begin(), whole.end() - 1),
        std::vector<std::uint8_t>(whole.begin(),
                                  whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),
        std::vector<std::uint8_t>(64, 0xff),
    };
    // The same record under another class name.
    std::vector<std::uint8_t> renamed = whole;
    const std::string name = "UserData";
    // Overwriting one letter of the first match keeps the name's length, so the rest of the stream
    // stays aligned and the name itself is what differs.
    const auto at = std::search(renamed.begin(), renamed.end(), name.begin(), name.end());
    ASSERT_NE(at, renamed.end());
    *at = 'X';
    hostile.push_back(renamed);
    // Trailing bytes after the end of the stream.
    std::vector<std::uint8_t> trailing = whole;
    // Here the record is whole and readable, so the refusal has to come from noticing the one byte
    // left over.
    trailing.push_back(0);
    hostile.push_back(trailing);

    for (std::size_t i = 0; i < hostile.size(); ++i) {
        auto read = ObjectUtil::FromByteArray<UserData>(hostile[i]);
        // The number follows the order of insertion: 0 to 4 are the listed cases, 5 is the renamed
        // class and 6 the trailing byte.
        EXPECT_FALSE(read) << "case " << i;
    }
}

} // namespace
