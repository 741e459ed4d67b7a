/*
 * Compiles a C# program with mcs into a temporary folder and runs it with mono, both through the
 * shell. The constructor fails no test itself but records what went wrong, and Require later turns
 * that into a skip or a failure. Runs and file helpers share the one folder, which the destructor
 * removes.
 */
#include "support/MonoPeer.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace test {

namespace {

namespace fs = std::filesystem;

// Gives the first executable match in the order of PATH, or an empty string when there is none or
// PATH is unset. An empty entry stands for the current folder, as in the shell.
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

} // namespace

MonoPeer::MonoPeer(const fs::path& source, const std::string& assembly) {
    const std::string mcs = FindOnPath("mcs");
    _mono = FindOnPath("mono");
    if (mcs.empty() || _mono.empty()) {
        // Kept apart from _failure, because only missing tools may lead to a skip.
        _missing =
            "mcs or mono is not on PATH (Debian: mono-mcs, mono-runtime); set DUPLORA_NO_MONO=1 to skip";
        return;
    }
    std::string folder = (fs::path(testing::TempDir()) / "mono_peer_XXXXXX").string();
    // mkdtemp writes the final name over the X's in place. _folder is set only after it succeeds,
    // so otherwise the destructor has nothing to remove.
    if (mkdtemp(folder.data()) == nullptr) {
        _failure = "cannot make a temporary folder";
        return;
    }
    _folder = folder;
    _exe = _folder / (assembly + ".exe");
    const std::string command = Quote(mcs) + " -nologo -out:" + Quote(_exe) + " " + Quote(source) + " > " +
                                Argument("mcs.log") + " 2>&1";
    if (std::system(command.c_str()) != 0) {
        _failure = "mcs failed: " + ReadFile("mcs.log");
    }
}

MonoPeer::~MonoPeer() {
    if (!_folder.empty()) {
        // With an error code remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }
}

void MonoPeer::Require() const {
    if (!_missing.empty()) {
        const char* noMono = std::getenv("DUPLORA_NO_MONO");
        if (noMono != nullptr && std::string(noMono) == "1") {
            GTEST_SKIP() << _missing;
        }
        FAIL() << _missing;
    }
    ASSERT_TRUE(_failure.empty()) << _failure;
}

testing::AssertionResult MonoPeer::Run(const std::string& arguments, std::string& output) const {
    // The arguments reach the shell as they are, so file names among them should come from
    // Argument. Each run overwrites the same two output files.
    const std::string command = Quote(_mono) + " " + Quote(_exe) + " " + arguments + " > " +
                                Argument("out.txt") + " 2> " + Argument("err.txt");
    const int status = std::system(command.c_str());
    output = ReadFile("out.txt");
    if (status != 0) {
        return testing::AssertionFailure() << "peer " << arguments << " failed: " << ReadFile("err.txt");
    }
    return testing::AssertionSuccess();
}

std::string MonoPeer::Argument(const std::string& name) const {
    return Quote(_folder / name);
}

std::string MonoPeer::ReadFile(const std::string& name) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(_folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void MonoPeer::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream out(_folder / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string MonoPeer::Hex(const std::string& text) {
    static const char* DIGITS = "0123456789abcdef";
    std::string hex;
    // The unsigned type keeps bytes above 127 from giving a negative index: the byte 0xe9 gives 14
    // and 9, hence "e9".
    for (const unsigned char c : text) {
        hex += DIGITS[c >> 4];
        hex += DIGITS[c & 15];
    }
    return hex;
}

} // namespace test
