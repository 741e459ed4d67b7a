/*
 * Keeps integers in a map and mirrors them to a JSON file. Open resets the state and calls Load,
 * which fills the map or moves an unusable file aside. Each SetInt ends in WriteThrough, which has
 * KeepUnreadable save the original bytes if some values were left out, then has WriteFile replace
 * the file. WriteThrough and WriteRefused share `_writeFailing`, so a run of failures gives one
 * log line. The private helpers dereference FilePath, so they may run only once `_dataDirectory`
 * is set.
 */
#include "host/PreferenceStore.hpp"

#include "host/BoundedJson.hpp"
#include "host/Debug.hpp"
#include "host/RegularFile.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <system_error>
#include <unistd.h>

namespace host {

namespace {

// Bounds the search for a free ".corrupt-" number in both MoveAside and KeepUnreadable. When all
// are taken, the first leaves the file in place and the second refuses the save.
constexpr int MAX_CORRUPT_COPIES = 1000;
// WriteFile names its files with this and RemoveLeftoverTemporaries searches for it, so both must
// use the same text.
constexpr const char* TEMPORARY_INFIX = ".tmp-";

// A 32-bit integer as stored, or a whole number written as a float ("50.0") that is one.
std::optional<int> IntegerOf(const nlohmann::json& value) {
    constexpr auto low = std::numeric_limits<int>::min();
    constexpr auto high = std::numeric_limits<int>::max();
    // Tested first because is_number_integer is also true for unsigned values: 2^64 - 1 read as a
    // signed 64-bit number would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(high) ? std::optional<int>(static_cast<int>(number))
                                                          : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= low && number <= high ? std::optional<int>(static_cast<int>(number)) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // A double holds both int limits exactly, so the cast cannot overflow: 50.0 gives 50, 50.5
        // fails the trunc test and 2147483648.0 fails the range test.
        if (std::isfinite(number) && std::trunc(number) == number && number >= low && number <= high) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path dataDirectory) {
    Open(std::move(dataDirectory));
}

PreferenceStore& PreferenceStore::Instance() {
    static PreferenceStore store;
    return store;
}

void PreferenceStore::Open(std::filesystem::path dataDirectory) {
    _dataDirectory = std::move(dataDirectory);
    // Load returns early on a missing or damaged file without touching the map, so values of an
    // earlier folder would survive if they were not cleared here.
    _values.clear();
    _unreadable.reset();
    _writeFailing = false;
    Load();
}

void PreferenceStore::WriteRefused(std::string_view reason) {
    if (!_dataDirectory || _writeFailing) {
        return;
    }
    _writeFailing = true;
    Debug::LogError("The preferences cannot be written to " + FilePath()->string() + ": " +
                    std::string(reason));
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
    // The map's transparent comparator looks up a string_view directly; a string is built only for
    // a new key.
    const auto found = _values.find(key);
    if (found != _values.end()) {
        found->second = value;
    } else {
        _values.emplace(std::string(key), value);
    }
    // The new value stays in memory even when this write fails, so the next SetInt of any key
    // writes it again.
    WriteThrough();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PreferenceStore::Load() {
    const std::filesystem::path file = *FilePath();
    RemoveLeftoverTemporaries();
    // Neither a link (which would make the store read another file) nor a FIFO (which would hold the
    // start-up) is read: either is moved aside like a damaged file.
    RegularFile in(file, RegularFile::Mode::READ);
    // No file is the normal first start: the map stays empty and nothing is logged.
    if (in.Failure() == RegularFile::Problem::MISSING) {
        return;
    }
    if (!in.IsOpen()) {
        MoveAside("it " + in.Describe());
        return;
    }
    if (in.Size() > MAX_FILE_BYTES) {
        MoveAside("it is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
        return;
    }
    std::string text;
    // The limit is passed again because the size tested above dates from the opening, and the file
    // may have grown since.
    if (!in.ReadAll(text, MAX_FILE_BYTES)) {
        MoveAside("it cannot be read");
        return;
    }
    in.Close();
    const Result<nlohmann::json> parsed = BoundedJson::Parse(text);
    if (!parsed || !parsed->is_object()) {
        MoveAside(parsed ? "it is not a JSON object" : "it is not JSON: " + parsed.Error().message);
        return;
    }
    std::map<std::string, int, std::less<>> values;
    std::string unreadable;
    for (const auto& [key, value] : parsed->items()) {
        if (const std::optional<int> number = IntegerOf(value)) {
            values.emplace(key, *number);
            continue;
        }
        Debug::LogError("The preference \"" + key + "\" in " + file.string() +
                        " is not a 32-bit integer (it is a " + value.type_name() + "); its default is used");
        // The separator goes before each key but the first, so keys a and b give "a", "b".
        unreadable += (unreadable.empty() ? "\"" : ", \"") + key + "\"";
    }
    _values = std::move(values);
    if (!unreadable.empty()) {
        // The whole text is kept, not just the bad values, so that KeepUnreadable can write an
        // exact copy of the file.
        _unreadable = Unreadable{std::move(unreadable), std::move(text)};
    }
}

void PreferenceStore::RemoveLeftoverTemporaries() {
    // A process that died between making its temporary file and the rename left it behind; the one
    // writer of the folder is this store, so whatever carries the temporary prefix is such a leftover.
    // Removing a link removes the link, never what it points to.
    const std::string prefix = std::string(FILE_NAME) + TEMPORARY_INFIX;
    // With an error code, a missing folder yields an end iterator and the loop is skipped, where
    // the plain overload would throw.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(*_dataDirectory, ec)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

void PreferenceStore::MoveAside(const std::string& reason) {
    const std::filesystem::path file = *FilePath();
    std::error_code ec;
    // Takes the lowest free number: with copies 1 and 2 present, the file becomes
    // prefs.json.corrupt-3.
    for (int n = 1; n <= MAX_CORRUPT_COPIES; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        // A dangling link at the name is something too, and is not replaced.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) {
            continue;
        }
        // A rename replaces an existing file at the target, which is why the name had to be found
        // free first.
        std::filesystem::rename(file, aside, ec);
        if (!ec) {
            Debug::LogError("The preferences file " + file.string() + " cannot be used (" + reason +
                            "); it was kept as " + aside.string() + " and the defaults are used");
            return;
        }
        break;
    }
    // Reached when the rename failed or every number is taken. The file stays at its name until a
    // later save renames a new one over it.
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
    Result<void> written = KeepUnreadable();
    if (written) {
        written = WriteFile(json.dump(2) + "\n");
    }
    // The flag marks a run of failures: fail, fail, success, fail logs two lines, for the first
    // and the last.
    if (written) {
        _writeFailing = false;
    } else if (!_writeFailing) {
        _writeFailing = true;
        Debug::LogError("The preferences cannot be written to " + FilePath()->string() + ": " +
                        written.Error().message);
    }
}

Result<void> PreferenceStore::KeepUnreadable() {
    if (!_unreadable) {
        return {};
    }
    const std::filesystem::path file = *FilePath();
    for (int n = 1; n <= MAX_CORRUPT_COPIES; ++n) {
        std::filesystem::path aside = file;
        aside += ".corrupt-" + std::to_string(n);
        // CREATE opens with O_EXCL, so testing the name and taking it are one step; a name in use,
        // even by a dangling link, reports EXISTS and the next number is tried.
        RegularFile copy(aside, RegularFile::Mode::CREATE);
        if (copy.Failure() == RegularFile::Problem::EXISTS) {
            continue;
        }
        // Synced and closed before WriteFile runs, so the copy is complete before the original is
        // replaced.
        const bool kept = copy.IsOpen() && copy.Write(_unreadable->fileText) && copy.Sync() && copy.Close();
        if (!kept) {
            std::error_code ec;
            // Only a file that this call created is removed; if the open failed, whatever is at
            // the name belongs to someone else.
            if (copy.Failure() == RegularFile::Problem::NONE) {
                std::filesystem::remove(aside, ec);
            }
            // `_unreadable` stays set here, so each later save tries the copy again before it may
            // write.
            return Failure{"the file holding " + _unreadable->keys + " cannot be kept as " + aside.string() +
                           " first, and the values would be lost"};
        }
        Debug::LogError("The preferences file " + file.string() + " held " + _unreadable->keys +
                        ", which the game cannot read; the file was kept as " + aside.string() +
                        " before the save that leaves them out");
        // One copy per load is enough: later saves skip this step, even if the write that follows
        // now fails.
        _unreadable.reset();
        return {};
    }
    return Failure{"the file holding " + _unreadable->keys + " cannot be kept: there are " +
                   std::to_string(MAX_CORRUPT_COPIES) + " copies already"};
}

Result<void> PreferenceStore::WriteFile(const std::string& text) {
    const std::filesystem::path file = *FilePath();
    std::error_code ec;
    // The error is not tested here; a folder that could not be made shows up as a failure to open
    // the temporary file.
    std::filesystem::create_directories(*_dataDirectory, ec);

    std::filesystem::path temporary;
    RegularFile out = RegularFile::Temporary(file.string() + TEMPORARY_INFIX, temporary);
    if (!out.IsOpen()) {
        return Failure{"a temporary file next to " + file.string() + " " + out.Describe()};
    }
    const bool written = out.Write(text) && out.Sync();
    // Saved before Close, which may overwrite errno. If the write succeeded, only Close can have
    // failed and the current errno is used instead.
    const int writeErrno = errno;
    const bool closed = out.Close();
    if (!written || !closed) {
        Failure failure{"cannot write " + temporary.string() + ": " +
                        std::strerror(written ? errno : writeErrno)};
        std::filesystem::remove(temporary, ec);
        return failure;
    }
    // The temporary file is left behind on purpose, as a process dying here would leave it; the
    // next Load removes it.
    if (_beforeReplace && !_beforeReplace()) {
        return Failure{"stopped before the replace"};
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Failure failure{"cannot replace " + file.string() + ": " + std::strerror(errno)};
        std::filesystem::remove(temporary, ec);
        return failure;
    }
    // The rename itself is made durable by syncing the folder that holds the entry.
    const int directory = ::open(_dataDirectory->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened for syncing does not
    // turn the save into a failure.
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return {};
}

} // namespace host
