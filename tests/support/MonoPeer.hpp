#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace test {

// The saved-game serialiser's reference peer (tests/util/peer/NrbfPeer.cs), compiled with mono's
// compiler into a folder of its own and run with mono, so that a test can check bytes against the
// runtime's own binary formatter.
//
// Lifecycle: made once per test suite (in `SetUpTestSuite`), since compiling takes seconds; the
// folder and everything in it goes with the object. Each test's `SetUp` calls `Require` first and
// stops when the test was skipped or failed by it. Only one test runs the peer at a time.
class MonoPeer {
public:
    // Compiles `source` into `<assembly>.exe`: mono names the peer's own library after the file.
    MonoPeer(const std::filesystem::path& source, const std::string& assembly);
    ~MonoPeer();
    MonoPeer(const MonoPeer&) = delete;
    MonoPeer& operator=(const MonoPeer&) = delete;

    // Skips the calling test when mcs or mono is missing and DUPLORA_NO_MONO=1 asks for that; fails it
    // when they are missing otherwise, or when the peer did not compile.
    void Require() const;

    // Runs the peer with `arguments`; `output` gets its standard output. A failure carries its
    // standard error.
    testing::AssertionResult Run(const std::string& arguments, std::string& output) const;

    // A file of the peer's folder, quoted for the peer's command line.
    std::string Argument(const std::string& name) const;
    std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& bytes) const;

    // How the peer's descriptions write a dictionary key: its bytes in lower-case hex, so that no
    // key ever needs quoting.
    static std::string Hex(const std::string& text);

private:
    std::string _mono;
    std::filesystem::path _folder;
    std::filesystem::path _exe;
    std::string _missing;
    std::string _failure;
};

} // namespace test
