// Writes arbitrary bytes as prefs.json and opens the preference store on it: a file it cannot read
// is moved aside and the store starts from defaults; it never crashes.
#include "host/HostLog.hpp"
#include "host/PreferenceStore.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// The process's own data folder, removed when the process exits normally.
struct FuzzFolder {
    FuzzFolder() {
        std::filesystem::create_directories(path);
        host::HostLog::SetStandardErrorEnabled(false);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("duplora-fuzz-prefs-" + std::to_string(getpid()));
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder fuzzFolder;
    const std::filesystem::path& folder = fuzzFolder.path;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::ofstream file(folder / "prefs.json", std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    host::PreferenceStore store(folder);
    store.SetInt("IsOnSound", store.GetInt("IsOnSound", 1));
    if (store.GetInt("IsOnSound", 1) != store.GetInt("IsOnSound", 0)) {
        __builtin_trap();
    }
    return 0;
}
