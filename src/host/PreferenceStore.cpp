/*
 * Keeps integer preferences in a map and mirrors them to one JSON file. Open sets the folder and
 * loads the file; the getters then read memory only, while SetInt, DeleteAll and a DeleteKey that
 * finds its key rewrite the whole file through WriteThrough and WriteFile. Load and WriteFile rely
 * on the folder being set, which Open and WriteThrough see to. An unusable file is renamed out of
 * the way and failures are logged, so callers go on with defaults or the values in memory.
 */
#include "host/PreferenceStore.hpp"

#include "host/BoundedJson.hpp"
#include "host/Debug.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace host {

namespace {

constexpr int MAX_CORRUPT_COPIES = 1000;
constexpr const char* TEMPORARY_INFIX = ".tmp-";

// Writes all of `text` to `fd`, going on after short writes and interruptions.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // Each round starts where the last one ended: if 4 of 10 bytes were taken, the next call
        // offers the 6 from offset 4.
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path dataDirectory) {
    Open(std::move(dataDirectory));
}

PreferenceStore& PreferenceStore::Instance() {
    // Built on first use and given no folder here. Values set before Open are not carried over,
    // because Open clears the map.
    static PreferenceStore store;
    return store;
}

void PreferenceStore::Open(std::filesystem::path dataDirectory) {
    _dataDirectory = std::move(dataDirectory);
    // Cleared before Load, which returns early on a missing or unusable file and would otherwise
    // leave the previous folder's values in place.
    _values.clear();
    _writeFailing = false;
    Load();
}

std::optional<std::filesystem::path> PreferenceStore::FilePath() const {
    if (!_dataDirectory) {
        return std::nullopt;
    }
    return *_dataDirectory / FILE_NAME;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = _values.find(key);
    return found == _values.end() ? defaultValue : found->second;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    const auto found = _values.find(key);
    if (found != _values.end()) {
        found->second = value;
    } else {
        _values.emplace(std::string(key), value);
    }
    WriteThrough();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        // An absent key changes nothing, so the file is not rewritten.
        return;
    }
    _values.erase(found);
    WriteThrough();
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    WriteThrough();
}

void PreferenceStore::Load() {
    const std::filesystem::path file = *FilePath();
    std::error_code ec;
    RemoveLeftoverTemporaries();
    if (!std::filesystem::exists(file, ec)) {
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > MAX_FILE_BYTES) {
        // The size is checked before any byte is read, so an oversized file never gets into
        // memory.
        MoveAside(ec ? "its size cannot be read"
                     : "it is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        // An empty file gives no characters to copy, which the stream reports as a failure.
        if (size != 0) {
            // Only a file that reported some bytes is set aside here; an empty one goes on to the
            // parser as empty text.
            MoveAside("it cannot be read");
            return;
        }
    }
    std::string error;
    const std::optional<nlohmann::json> parsed = BoundedJson::Parse(text.str(), error);
    if (!parsed || !parsed->is_object()) {
        MoveAside(parsed ? "it is not a JSON object" : "it is not JSON: " + error);
        return;
    }
    const nlohmann::json& json = *parsed;
    std::map<std::string, int, std::less<>> values;
    for (const auto& [key, value] : json.items()) {
        // The parser stores non-negative integers as unsigned, so each kind is compared in its own
        // 64-bit type before narrowing: 2147483647 passes, 2147483648 is refused, -2147483648
        // passes, and 1.0 is refused as a float.
        const bool isInt =
            value.is_number_integer() &&
            (value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                        : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                              value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (!isInt) {
            Debug::LogError("The preference \"" + key + "\" in " + file.string() +
                            " is not a 32-bit integer (it is a " + value.type_name() +
                            "); its default is used");
            // Only this entry is skipped. As it never reaches the map, the next write drops it
            // from the file too.
            continue;
        }
        values.emplace(key, value.get<int>());
    }
    _values = std::move(values);
}

void PreferenceStore::RemoveLeftoverTemporaries() {
    // A process that died between making its temporary file and the rename left it behind; the one
    // writer of the folder is this store, so whatever carries the temporary prefix is such a leftover.
    // Removing a link removes the link, never what it points to.
    const std::string prefix = std::string(FILE_NAME) + TEMPORARY_INFIX;
    std::error_code ec;
    // With the error code passed, a folder that does not exist yet gives an empty range and does
    // not throw. Copies set aside as ".corrupt-" do not match the prefix and stay.
    for (const auto& entry : std::filesystem::directory_iterator(*_dataDirectory, ec)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

void PreferenceStore::MoveAside(const std::string& reason) {
    const std::filesystem::path file = *FilePath();
    std::error_code ec;
    // Takes the first free number: with copies 1 and 2 present, the file becomes copy 3.
    for (int n = 1; n <= MAX_CORRUPT_COPIES; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) {
            continue;
        }
        std::filesystem::rename(file, aside, ec);
        if (!ec) {
            Debug::LogError("The preferences file " + file.string() + " cannot be used (" + reason +
                            "); it was kept as " + aside.string() + " and the defaults are used");
            return;
        }
        // A failed rename is not tried again under another number. The file then stays where it is
        // until the next successful write replaces it.
        break;
    }
    Debug::LogError("The preferences file " + file.string() + " cannot be used (" + reason +
                    ") and could not be moved aside; the defaults are used and it will be replaced");
}

void PreferenceStore::WriteThrough() {
    if (!_dataDirectory) {
        return;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        json[key] = value;
    }
    std::string error;
    if (WriteFile(json.dump(2) + "\n", error)) {
        _writeFailing = false;
    } else if (!_writeFailing) {
        // Only the first failure in a row is logged; a later success, or Open, arms the message
        // again.
        _writeFailing = true;
        Debug::LogError("The preferences cannot be written to " + FilePath()->string() + ": " + error);
    }
}

bool PreferenceStore::WriteFile(const std::string& text, std::string& error) {
    const std::filesystem::path file = *FilePath();
    std::error_code ec;
    // The error is not looked at here: without the folder, creating the temporary file below fails
    // and reports it.
    std::filesystem::create_directories(*_dataDirectory, ec);

    // A fresh file of a name nobody else uses (mkostemp opens with O_CREAT | O_EXCL), so no other
    // writer truncates it and no link planted in the folder is followed.
    std::string pattern = file.string() + TEMPORARY_INFIX + "XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    // Copied only after the call, which replaces the X's in the pattern with the name it chose.
    const std::filesystem::path temporary = pattern;
    if (fd < 0) {
        error = "cannot create a temporary file next to " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    // The data is synced before the rename, so that a crash cannot leave the real name on a file
    // whose contents never reached the disk.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved at once, because close may overwrite errno.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(written ? errno : writeErrno);
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // A false from the hook leaves the temporary file behind, as a process dying at this point
    // would; the next Open on this folder clears it.
    if (_beforeReplace && !_beforeReplace()) {
        error = "stopped before the replace";
        return false;
    }
    // The rename swaps the file in one step, so a reader finds either the old contents or the new,
    // never a part.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot replace " + file.string() + ": " + std::strerror(errno);
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // The rename itself is made durable by syncing the folder that holds the entry.
    const int directory = ::open(_dataDirectory->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open or sync the folder is not reported, since the new file is already in place.
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

} // namespace host
