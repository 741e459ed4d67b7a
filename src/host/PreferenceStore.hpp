#pragma once

#include "host/Result.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The device's persistent integers by string key. With a data folder the values live in
// `<data dir>/prefs.json`, one JSON object, and every change is written through at once by an atomic
// replace (a fresh temporary file of its own name in the same folder, write, flush and fsync, rename),
// so the file on disk is always either the previous whole state or the new whole state. A write that
// fails (a full disk) leaves the previous file. Without a data folder the store lives in memory only.
// One store writes a folder at a time: the start-up holds the folder's DataFolderLock.
//
// The file is read only when it is a regular file: a link at its name is not followed and a FIFO is
// not waited on. A file that cannot be read (not JSON, not an object, too large, not a regular file)
// is moved aside as prefs.json.corrupt-<n>, reported once in the log, and the store starts from
// defaults. A whole number written as a float (50.0) is read as that number. A value that is not a
// 32-bit integer (a text, a fraction, a number beyond 32 bits, anything else) is left out alone, with
// one log line naming its key: that key reads as its default and every other value is kept. The next
// write would drop it from the file, so before that write the file as it was read is kept as
// prefs.json.corrupt-<n>, with a log line saying so; when it cannot be kept, nothing is written. Write
// failures are logged once each time writing starts failing; nothing is thrown. Main loop only.
class PreferenceStore {
public:
    static constexpr std::string_view FILE_NAME = "prefs.json";
    // A preferences file larger than this is taken for damaged.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 16U << 20;

    // Called after the temporary file is written and synced, just before the rename; returning false
    // stops the write there, as if the process had died at that moment (for tests).
    using BeforeReplaceHook = std::function<bool()>;

    // In memory only.
    PreferenceStore() = default;
    // Loads `<dataDirectory>/prefs.json`, creating the folder on the first write when needed.
    explicit PreferenceStore(std::filesystem::path dataDirectory);

    // The process's store; in memory until the start-up code opens the data folder.
    static PreferenceStore& Instance();

    // Drops the current values and loads those of `dataDirectory` (see the constructor).
    void Open(std::filesystem::path dataDirectory);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;

    // What the store wrote was refused afterwards by the storage under the folder (a browser's storage
    // over its quota refuses the copy the page makes of the folder after the write): reported as a
    // failed write is, once until a write works again. The values stay, and the next change writes
    // them all again; the page copies the folder again then, and at its own retries.
    void WriteRefused(std::string_view reason);

    // Empty when the store lives in memory.
    std::optional<std::filesystem::path> FilePath() const;
    void SetBeforeReplaceHook(BeforeReplaceHook hook) { _beforeReplace = std::move(hook); }

private:
    void Load();
    void RemoveLeftoverTemporaries();
    void MoveAside(const std::string& reason);
    void WriteThrough();
    // Keeps the file holding unreadable values before the first write replaces it; refused, saying
    // why, when it cannot be kept.
    Result<void> KeepUnreadable();
    Result<void> WriteFile(const std::string& text);

    // A loaded file's values that could not be read, until the file is kept aside.
    struct Unreadable {
        // Their keys, quoted and joined by commas.
        std::string keys;
        // The file's bytes as they were read.
        std::string fileText;
    };

    std::optional<std::filesystem::path> _dataDirectory;
    std::map<std::string, int, std::less<>> _values;
    BeforeReplaceHook _beforeReplace;
    std::optional<Unreadable> _unreadable;
    bool _writeFailing = false;
};

} // namespace host
