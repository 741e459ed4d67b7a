// The progress record against the runtime's own binary formatter (mono): a record the runtime writes
// reads back as our record with the same members, and the runtime reads ours with the same members.
// The peer program is the serialiser's (tests/util/peer/), compiled here as an assembly named after
// our library, so that its UserData class is written under our library's name.

#include "content/UserData.hpp"

#include "content/ContentWorld.hpp"
#include "support/MonoPeer.hpp"
#include "util/SavedGameBytes.hpp"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

namespace fs = std::filesystem;
using content::PlayMode;
using content::UserData;

// Both tests start from the same played record and differ in direction: one lets the runtime read
// our bytes, the other lets us read the runtime's. One peer object serves the whole suite.
class UserDataPeer : public ContentWorld {
protected:
    static void SetUpTestSuite() {
        _peer = std::make_unique<test::MonoPeer>(
            fs::path(DUPLORA_TEST_SOURCE_DIR) / "tests/util/peer/NrbfPeer.cs",
            std::string(NrbfClassSchema::SimpleLibraryName(UserData::LIBRARY_NAME)));
    }

    static void TearDownTestSuite() { _peer.reset(); }

    void SetUp() override {
        // A skip or fatal failure raised inside Require returns from Require alone, so it has to
        // be checked here before the rest of the set-up goes on.
        _peer->Require();
        if (!IsSkipped() && !HasFatalFailure()) {
            ContentWorld::SetUp();
        }
    }

    // A record made the way the game makes one: filled from the store, then played on.
    UserData Played() {
        const auto sea = Theme("Sea", 1);
        // The ids carry bytes outside ASCII, spaces, a quote and a backslash, so that string
        // lengths, encoding and escaping are tried on the way through both programs.
        const Pictures pictures = {Picture("1", sea), Picture("\xed\x95\x9c\xea\xb8\x80", sea),
                                   Picture("quote \" and \\", Theme("City", 2))};
        // These go in before SetUserData, which reads them from the store. The four items become
        // three through UseItem below.
        Store().SetInt("Score", 98765);
        Store().SetInt("ItemCount", 4);
        Store().SetInt("1_THEME_BASIC", 1);
        UserData data;
        std::string duplicate;
        EXPECT_TRUE(data.SetUserData(pictures, duplicate));
        data.SetOnSound(false);
        data.SetCompleteThemePuzzle(PlayMode::THEME_MASTER, "\xed\x95\x9c\xea\xb8\x80");
        data.UseItem();
        data.IsSync(true);
        return data;
    }

    static inline std::unique_ptr<test::MonoPeer> _peer;
};

TEST_F(UserDataPeer, TheRuntimeReadsOurRecordWithTheSameMembers) {
    const UserData data = Played();
    auto bytes = ObjectUtil::ToByteArray(&data);
    ASSERT_TRUE(bytes && bytes.Value()) << (bytes ? "" : bytes.Error().message);
    _peer->WriteFile("ours.bin", std::string(bytes.Value()->begin(), bytes.Value()->end()));

    std::string output;
    const std::string library(NrbfClassSchema::SimpleLibraryName(UserData::LIBRARY_NAME));
    ASSERT_TRUE(_peer->Run("read " + _peer->Argument("ours.bin") + " " + library, output));
    // With exceptions turned off, bad output gives a discarded value, and the next line can then
    // print what the peer wrote.
    const auto json = nlohmann::json::parse(output, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << output;
    EXPECT_EQ(json.at("_isOnSound").get<bool>(), data.IsOnSound());
    EXPECT_EQ(json.at("_score").get<std::int64_t>(), data.Score());
    EXPECT_EQ(json.at("_isSync").get<bool>(), data.IsSync());
    EXPECT_EQ(json.at("_itemCount").get<std::int32_t>(), data.ItemCount());
    // Rebuilt as a sequence of pairs in the order the peer printed them, so the comparison covers
    // the order of entries as well as their values.
    NrbfStringBoolDictionary entries;
    for (const auto& pair : json.at("_completePuzzleDic")) {
        entries.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<bool>());
    }
    EXPECT_EQ(entries, *data.CompletePuzzleDic());
}

TEST_F(UserDataPeer, ARecordTheRuntimeWritesReadsBackWithTheSameMembers) {
    const UserData data = Played();
    // These values repeat what Played leaves behind, such as 4 items less 1 used, so a change
    // there must be made here too.
    std::string description = "isOnSound 0\nscore 98765\nisSync 1\nitemCount 3\n";
    for (const auto& [key, completed] : *data.CompletePuzzleDic()) {
        // Keys go over in hex because the description is split by spaces and lines, and one of the
        // keys contains spaces.
        description += "entry " + test::MonoPeer::Hex(key) + " " + (completed ? "1" : "0") + "\n";
    }
    _peer->WriteFile("description.txt", description);
    std::string ignored;
    ASSERT_TRUE(_peer->Run(
        "write " + _peer->Argument("description.txt") + " " + _peer->Argument("runtime.bin"), ignored));
    const std::string written = _peer->ReadFile("runtime.bin");

    auto read =
        ObjectUtil::FromByteArray<UserData>(std::vector<std::uint8_t>(written.begin(), written.end()));
    ASSERT_TRUE(read) << read.Error().message;
    ASSERT_TRUE(read.Value());
    const UserData& copy = *read.Value();
    EXPECT_EQ(copy.IsOnSound(), data.IsOnSound());
    EXPECT_EQ(copy.Score(), data.Score());
    EXPECT_EQ(copy.IsSync(), data.IsSync());
    EXPECT_EQ(copy.ItemCount(), data.ItemCount());
    EXPECT_EQ(copy.CompletePuzzleDic(), data.CompletePuzzleDic());
    // This completion came from the stored 1 in Played, not from a call on the record, and must
    // survive the trip as well.
    EXPECT_TRUE(copy.IsCompleteThemePuzzle(PlayMode::THEME_BASIC, "1"));
}

} // namespace
