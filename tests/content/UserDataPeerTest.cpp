// The progress record against the runtime's own binary formatter (mono): a record the runtime writes
// reads back as our record with the same members, and the runtime reads ours with the same members.
// The peer program is the serialiser's (tests/util/peer/), compiled here as an assembly named after
// our library, so that its UserData class is written under our library's name.

#include "content/UserData.hpp"

#include "content/ContentWorld.hpp"
#include "util/ObjectUtil.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using content::PlayMode;
using content::UserData;

std::string FindOnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / tool;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return {};
}

std::string Quote(const fs::path& path) {
    return "'" + path.string() + "'";
}

std::string Hex(const std::string& text) {
    static const char* DIGITS = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : text) {
        hex += DIGITS[c >> 4];
        hex += DIGITS[c & 15];
    }
    return hex;
}

class UserDataPeer : public ContentWorld {
protected:
    static void SetUpTestSuite() {
        const std::string mcs = FindOnPath("mcs");
        _mono = FindOnPath("mono");
        if (mcs.empty() || _mono.empty()) {
            _missing =
                "mcs or mono is not on PATH (Debian: mono-mcs, mono-runtime); set DUPLORA_NO_MONO=1 to skip";
            return;
        }
        _peer = new TempFolder();
        const std::string library(NrbfClassSchema::SimpleLibraryName(UserData::LIBRARY_NAME));
        _exe = _peer->Path() / (library + ".exe");
        const fs::path source = fs::path(DUPLORA_TEST_SOURCE_DIR) / "tests/util/peer/NrbfPeer.cs";
        const std::string command = Quote(mcs) + " -nologo -out:" + Quote(_exe) + " " + Quote(source) +
                                    " > " + Quote(_peer->Path() / "mcs.log") + " 2>&1";
        if (std::system(command.c_str()) != 0) {
            _failure = "mcs failed: " + TempFolder::ReadFile(_peer->Path() / "mcs.log");
        }
    }

    static void TearDownTestSuite() {
        delete _peer;
        _peer = nullptr;
    }

    void SetUp() override {
        if (!_missing.empty()) {
            const char* noMono = std::getenv("DUPLORA_NO_MONO");
            if (noMono != nullptr && std::string(noMono) == "1") {
                GTEST_SKIP() << _missing;
            }
            FAIL() << _missing;
        }
        ASSERT_TRUE(_failure.empty()) << _failure;
        ContentWorld::SetUp();
    }

    static testing::AssertionResult RunPeer(const std::string& arguments, std::string& output) {
        const fs::path out = _peer->Path() / "out.txt";
        const fs::path err = _peer->Path() / "err.txt";
        const std::string command =
            Quote(_mono) + " " + Quote(_exe) + " " + arguments + " > " + Quote(out) + " 2> " + Quote(err);
        const int status = std::system(command.c_str());
        output = TempFolder::ReadFile(out);
        if (status != 0) {
            return testing::AssertionFailure()
                   << "peer " << arguments << " failed: " << TempFolder::ReadFile(err);
        }
        return testing::AssertionSuccess();
    }

    // A record made the way the game makes one: filled from the store, then played on.
    UserData Played() {
        const auto sea = Theme("Sea", 1);
        const Pictures pictures = {Picture("1", sea), Picture("\xed\x95\x9c\xea\xb8\x80", sea),
                                   Picture("quote \" and \\", Theme("City", 2))};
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

    static inline std::string _mono;
    static inline TempFolder* _peer = nullptr;
    static inline fs::path _exe;
    static inline std::string _missing;
    static inline std::string _failure;
};

TEST_F(UserDataPeer, TheRuntimeReadsOurRecordWithTheSameMembers) {
    const UserData data = Played();
    auto bytes = ObjectUtil::ToByteArray(&data);
    ASSERT_TRUE(bytes && bytes.Value()) << (bytes ? "" : bytes.Error().message);
    TempFolder::WriteFile(_peer->Path() / "ours.bin",
                          std::string(bytes.Value()->begin(), bytes.Value()->end()));

    std::string output;
    const std::string library(NrbfClassSchema::SimpleLibraryName(UserData::LIBRARY_NAME));
    ASSERT_TRUE(RunPeer("read " + Quote(_peer->Path() / "ours.bin") + " " + library, output));
    const auto json = nlohmann::json::parse(output, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << output;
    EXPECT_EQ(json.at("_isOnSound").get<bool>(), data.IsOnSound());
    EXPECT_EQ(json.at("_score").get<std::int64_t>(), data.Score());
    EXPECT_EQ(json.at("_isSync").get<bool>(), data.IsSync());
    EXPECT_EQ(json.at("_itemCount").get<std::int32_t>(), data.ItemCount());
    NrbfStringBoolDictionary entries;
    for (const auto& pair : json.at("_completePuzzleDic")) {
        entries.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<bool>());
    }
    EXPECT_EQ(entries, *data.CompletePuzzleDic());
}

TEST_F(UserDataPeer, ARecordTheRuntimeWritesReadsBackWithTheSameMembers) {
    const UserData data = Played();
    std::string description = "isOnSound 0\nscore 98765\nisSync 1\nitemCount 3\n";
    for (const auto& [key, completed] : *data.CompletePuzzleDic()) {
        description += "entry " + Hex(key) + " " + (completed ? "1" : "0") + "\n";
    }
    TempFolder::WriteFile(_peer->Path() / "description.txt", description);
    std::string ignored;
    ASSERT_TRUE(RunPeer("write " + Quote(_peer->Path() / "description.txt") + " " +
                            Quote(_peer->Path() / "runtime.bin"),
                        ignored));
    const std::string written = TempFolder::ReadFile(_peer->Path() / "runtime.bin");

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
    EXPECT_TRUE(copy.IsCompleteThemePuzzle(PlayMode::THEME_BASIC, "1"));
}

} // namespace
