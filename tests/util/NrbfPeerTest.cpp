// Round trips against the runtime's own binary formatter (mono): bytes it writes must read back
// with the same members and be the very bytes we write, and bytes we write it must read back
// with the same members. The peer program is compiled from tests/util/peer/ at test time.

#include "NrbfTestStreams.hpp"

#include "support/MonoPeer.hpp"
#include "util/Serializer.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// The library name mono gives the peer's own assembly, which is where its UserData lives.
const std::string PEER_LIBRARY = "NrbfPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// One record in two forms: Object for our serializer and Description for the peer. Both have to
// carry the same members, or the tests compare different records. An unset `entries` means a null
// dictionary, which is not the same as an empty one.
struct PeerCase {
    const char* name;
    bool isOnSound;
    std::optional<NrbfStringBoolDictionary> entries;
    std::int32_t score;
    bool isSync;
    std::int32_t itemCount;

    NrbfObject Object(const std::string& library) const {
        return nrbf_test::UserData(isOnSound, entries, score, isSync, itemCount, library);
    }

    // The peer's description: one "name value" line per member, dictionary keys in hex.
    std::string Description() const {
        // to_string turns a bool into 1 or 0, so flags and numbers share one format.
        std::string text = "isOnSound " + std::to_string(isOnSound) + "\nscore " + std::to_string(score) +
                           "\nisSync " + std::to_string(isSync) + "\nitemCount " + std::to_string(itemCount) +
                           "\n";
        // A null dictionary needs its own line, because an empty one adds no entry lines and the
        // two would look the same.
        if (!entries) {
            return text + "nullDictionary 1\n";
        }
        for (const auto& [key, flag] : *entries) {
            // Hex keeps a space or a line break inside a key from breaking the line format.
            text += "entry " + test::MonoPeer::Hex(key) + " " + std::to_string(flag) + "\n";
        }
        return text;
    }
};

// The suite makes one peer and shares it, so the cases use the same file names in turn, and each
// writes its input before it runs the peer.
class NrbfPeer : public testing::TestWithParam<PeerCase> {
protected:
    static void SetUpTestSuite() {
        _peer = std::make_unique<test::MonoPeer>(
            fs::path(DUPLORA_TEST_SOURCE_DIR) / "tests/util/peer/NrbfPeer.cs", "NrbfPeer");
    }

    static void TearDownTestSuite() { _peer.reset(); }

    void SetUp() override { _peer->Require(); }

    static inline std::unique_ptr<test::MonoPeer> _peer;
};

TEST_P(NrbfPeer, ReadsWhatTheRuntimeWritesAndWritesTheSameBytes) {
    const PeerCase& peerCase = GetParam();
    _peer->WriteFile("description.txt", peerCase.Description());
    std::string ignored;
    ASSERT_TRUE(_peer->Run(
        "write " + _peer->Argument("description.txt") + " " + _peer->Argument("runtime.bin"), ignored));
    const std::string runtimeBytes = _peer->ReadFile("runtime.bin");
    const std::vector<std::uint8_t> bytes(runtimeBytes.begin(), runtimeBytes.end());

    // The runtime puts the name of the peer's own assembly into the record, so the schema and the
    // expected object both use PEER_LIBRARY.
    auto read = Serializer::FromBytes(nrbf_test::UserDataSchema(PEER_LIBRARY), bytes);
    ASSERT_TRUE(read.HasValue()) << read.Error().message;
    EXPECT_EQ(read.Value(), peerCase.Object(PEER_LIBRARY));

    auto ours = Serializer::ToBytes(peerCase.Object(PEER_LIBRARY));
    ASSERT_TRUE(ours.HasValue()) << ours.Error().message;
    // Compared inside EXPECT_TRUE, so a failure prints the message and not the two byte vectors.
    EXPECT_TRUE(ours.Value() == bytes) << "our bytes differ from the runtime's for the same record";
}

TEST_P(NrbfPeer, TheRuntimeReadsWhatWeWrite) {
    const PeerCase& peerCase = GetParam();
    auto ours = Serializer::ToBytes(peerCase.Object(nrbf_test::LIBRARY));
    ASSERT_TRUE(ours.HasValue()) << ours.Error().message;
    _peer->WriteFile("ours.bin", std::string(ours->begin(), ours->end()));

    std::string output;
    ASSERT_TRUE(_peer->Run("read " + _peer->Argument("ours.bin") + " NrbfTestLibrary", output));
    // The last argument turns exceptions off: broken output gives a discarded value, and the check
    // below can then show the text.
    const auto json = nlohmann::json::parse(output, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << output;
    EXPECT_EQ(json.at("_isOnSound").get<bool>(), peerCase.isOnSound);
    EXPECT_EQ(json.at("_score").get<std::int32_t>(), peerCase.score);
    EXPECT_EQ(json.at("_isSync").get<bool>(), peerCase.isSync);
    EXPECT_EQ(json.at("_itemCount").get<std::int32_t>(), peerCase.itemCount);
    if (!peerCase.entries) {
        EXPECT_TRUE(json.at("_completePuzzleDic").is_null());
        return;
    }
    NrbfStringBoolDictionary entries;
    for (const auto& pair : json.at("_completePuzzleDic")) {
        // Each pair is a [key, flag] array. Appending keeps the peer's order, so the comparison
        // covers order as well as content.
        entries.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<bool>());
    }
    EXPECT_EQ(entries, *peerCase.entries);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores. The cases range from a null and an empty dictionary to 1000 entries, with
// integers at both ends of 32 bits.
INSTANTIATE_TEST_SUITE_P(
    UserData, NrbfPeer,
    testing::Values(PeerCase{"null_dictionary", false, std::nullopt, 0, false, 0},
                    PeerCase{"empty_dictionary", true, NrbfStringBoolDictionary{}, 42, false, 10},
                    PeerCase{"hostile_keys", true, nrbf_test::HostileEntries(), INT32_MAX, true, INT32_MIN},
                    PeerCase{"thousand_entries", false, nrbf_test::ManyEntries(1000), 123456, true, 7}),
    [](const testing::TestParamInfo<PeerCase>& info) { return std::string(info.param.name); });

} // namespace
