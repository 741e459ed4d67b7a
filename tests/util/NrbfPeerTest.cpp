// Round trips against the runtime's own binary formatter (mono): bytes it writes must read back
// with the same members and be the very bytes we write, and bytes we write it must read back
// with the same members. The peer program is compiled from tests/util/peer/ at test time.

#include "NrbfTestStreams.hpp"

#include "util/Serializer.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The library name mono gives the peer's own assembly, which is where its UserData lives.
const std::string PEER_LIBRARY = "NrbfPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string Hex(const std::string& text) {
    static const char* DIGITS = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) {
        hex += DIGITS[c >> 4];
        hex += DIGITS[c & 15];
    }
    return hex;
}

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
        std::string text = "isOnSound " + std::to_string(isOnSound) + "\nscore " + std::to_string(score) +
                           "\nisSync " + std::to_string(isSync) + "\nitemCount " + std::to_string(itemCount) +
                           "\n";
        if (!entries) {
            return text + "nullDictionary 1\n";
        }
        for (const auto& [key, flag] : *entries) {
            text += "entry " + Hex(key) + " " + std::to_string(flag) + "\n";
        }
        return text;
    }
};

class NrbfPeer : public testing::TestWithParam<PeerCase> {
protected:
    static void SetUpTestSuite() {
        const std::string mcs = FindOnPath("mcs");
        _mono = FindOnPath("mono");
        if (mcs.empty() || _mono.empty()) {
            _missing =
                "mcs or mono is not on PATH (Debian: mono-mcs, mono-runtime); set DUPLORA_NO_MONO=1 to skip";
            return;
        }
        std::string folder = (fs::path(testing::TempDir()) / "nrbf_peer_XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) {
            _failure = "cannot make a temporary folder";
            return;
        }
        _folder = folder;
        const fs::path source = fs::path(DUPLORA_TEST_SOURCE_DIR) / "tests/util/peer/NrbfPeer.cs";
        const std::string command = Quote(mcs) + " -nologo -out:" + Quote(_folder / "NrbfPeer.exe") + " " +
                                    Quote(source) + " > " + Quote(_folder / "mcs.log") + " 2>&1";
        if (std::system(command.c_str()) != 0) {
            _failure = "mcs failed: " + ReadFile(_folder / "mcs.log");
        }
    }

    static void TearDownTestSuite() {
        if (!_folder.empty()) {
            std::error_code ignored;
            fs::remove_all(_folder, ignored);
        }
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
    }

    // Runs the peer; its standard output, or the failure with its standard error.
    static testing::AssertionResult RunPeer(const std::string& arguments, std::string& output) {
        const std::string command = Quote(_mono) + " " + Quote(_folder / "NrbfPeer.exe") + " " + arguments +
                                    " > " + Quote(_folder / "out.txt") + " 2> " + Quote(_folder / "err.txt");
        const int status = std::system(command.c_str());
        output = ReadFile(_folder / "out.txt");
        if (status != 0) {
            return testing::AssertionFailure()
                   << "peer " << arguments << " failed: " << ReadFile(_folder / "err.txt");
        }
        return testing::AssertionSuccess();
    }

    static inline std::string _mono;
    static inline fs::path _folder;
    static inline std::string _missing;
    static inline std::string _failure;
};

TEST_P(NrbfPeer, ReadsWhatTheRuntimeWritesAndWritesTheSameBytes) {
    const PeerCase& peerCase = GetParam();
    WriteFile(_folder / "description.txt", peerCase.Description());
    std::string ignored;
    ASSERT_TRUE(RunPeer("write " + Quote(_folder / "description.txt") + " " + Quote(_folder / "runtime.bin"),
                        ignored));
    const std::string runtimeBytes = ReadFile(_folder / "runtime.bin");
    const std::vector<std::uint8_t> bytes(runtimeBytes.begin(), runtimeBytes.end());

    auto read = Serializer::FromBytes(nrbf_test::UserDataSchema(PEER_LIBRARY), bytes);
    ASSERT_TRUE(read.HasValue()) << read.Error().message;
    EXPECT_EQ(read.Value(), peerCase.Object(PEER_LIBRARY));

    auto ours = Serializer::ToBytes(peerCase.Object(PEER_LIBRARY));
    ASSERT_TRUE(ours.HasValue()) << ours.Error().message;
    EXPECT_TRUE(ours.Value() == bytes) << "our bytes differ from the runtime's for the same record";
}

TEST_P(NrbfPeer, TheRuntimeReadsWhatWeWrite) {
    const PeerCase& peerCase = GetParam();
    auto ours = Serializer::ToBytes(peerCase.Object(nrbf_test::LIBRARY));
    ASSERT_TRUE(ours.HasValue()) << ours.Error().message;
    WriteFile(_folder / "ours.bin", std::string(ours->begin(), ours->end()));

    std::string output;
    ASSERT_TRUE(RunPeer("read " + Quote(_folder / "ours.bin") + " NrbfTestLibrary", output));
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
        entries.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<bool>());
    }
    EXPECT_EQ(entries, *peerCase.entries);
}

INSTANTIATE_TEST_SUITE_P(
    UserData, NrbfPeer,
    testing::Values(PeerCase{"null_dictionary", false, std::nullopt, 0, false, 0},
                    PeerCase{"empty_dictionary", true, NrbfStringBoolDictionary{}, 42, false, 10},
                    PeerCase{"hostile_keys", true, nrbf_test::HostileEntries(), INT32_MAX, true, INT32_MIN},
                    PeerCase{"thousand_entries", false, nrbf_test::ManyEntries(1000), 123456, true, 7}),
    [](const testing::TestParamInfo<PeerCase>& info) { return std::string(info.param.name); });

} // namespace
