/*
 * Rebuilds the game's saved progress record from a preferences file and a catalogue, and prints
 * such a record as JSON. Export copies the preferences into a scratch folder, opens the store on
 * that copy, sets up the application and the build manager, then loads the catalogue, fills a
 * UserData from it and serialises that to the output. Show goes the other way, decoding the bytes
 * of a file into a UserData and listing its members. Export works through process-wide instances,
 * so its set-up steps have to come before the record is filled. Preferences and saved records are
 * both read under a size limit.
 */
#include "SaveFileCommands.hpp"

#include "buildinfo/BuildManager.hpp"
#include "content/PuzzleDataBase.hpp"
#include "content/UserData.hpp"
#include "host/Application.hpp"
#include "host/ManualClock.hpp"
#include "host/PreferenceStore.hpp"
#include "host/ResourceStore.hpp"
#include "util/NrbfLimits.hpp"
#include "util/SavedGameBytes.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A private copy of the preferences: the store moves a damaged file aside, which an inspector must
// never do to the player's own folder.
class ScratchFolder {
public:
    // mkdtemp overwrites the X characters in place, hence the writable string, and creates the
    // folder for the current user alone. If it fails the path stays empty, which is how Export and
    // the destructor recognise the failure.
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "duplora-save-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    // Runs on every return from Export after the copy is made. The error_code overload keeps a
    // failed removal from throwing out of a destructor.
    ~ScratchFolder() {
        std::error_code ignored;
        if (!_path.empty()) {
            fs::remove_all(_path, ignored);
        }
    }
    // The folder has one owner; a copy would delete it while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// A regular file of at most `maxBytes`, read whole; absent with the reason otherwise.
std::optional<std::vector<std::uint8_t>> ReadBounded(const fs::path& file, std::uintmax_t maxBytes,
                                                     std::string& reason) {
    std::error_code error;
    // Follows symbolic links. A missing path, a folder and a device all get the same reason.
    if (!fs::is_regular_file(file, error)) {
        reason = "is not a file";
        return std::nullopt;
    }
    // The size is compared before a byte is read, so an oversized file is never loaded. On failure
    // file_size returns the largest value of its type, so the reason is chosen by the error and
    // not by the size.
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > maxBytes) {
        reason = error ? "cannot be sized" : "is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators take raw bytes without skipping whitespace. The extra parentheses
    // stop the line from being read as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        reason = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

// Writes beside the target and renames over it, so that a failure leaves no partial file.
bool WriteWhole(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    // In the same folder as the target, so the rename stays within one file system, where it
    // replaces the old file in a single step.
    const fs::path temporary = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename. The flush comes before the test so
        // that a full disk shows up in the stream's state while the target is still untouched.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) {
        // Reuses the error variable, as the outcome is already a failure whether or not the
        // temporary file can be removed.
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

int Refuse(std::ostream& err, const std::string& message) {
    err << "duplora-save: " << message << '\n';
    return SaveFileCommands::EXIT_BAD_INPUT;
}

} // namespace

// Touches the output file only in its last step. Faults in the input give EXIT_BAD_INPUT, while a
// failed private copy, serialisation or final write gives EXIT_WRITE_FAILED.
int SaveFileCommands::Export(const fs::path& dataDirectory, const fs::path& assetsDirectory,
                             const fs::path& outputFile, std::ostream& err) {
    std::error_code error;
    if (!fs::is_directory(dataDirectory, error)) {
        return Refuse(err, "the data folder " + dataDirectory.string() + " does not exist");
    }
    if (!fs::is_directory(assetsDirectory, error)) {
        return Refuse(err, "the assets folder " + assetsDirectory.string() + " does not exist");
    }
    const fs::path preferences = dataDirectory / host::PreferenceStore::FILE_NAME;
    std::string reason;
    // Uses the store's own size limit.
    const auto preferenceBytes = ReadBounded(preferences, host::PreferenceStore::MAX_FILE_BYTES, reason);
    if (!preferenceBytes) {
        return Refuse(err, preferences.string() + " " + reason);
    }
    ScratchFolder scratch;
    const fs::path copy = scratch.Path() / host::PreferenceStore::FILE_NAME;
    // The empty path must be tested first: without a scratch folder the copy's path is a bare file
    // name, and WriteWhole would put it in the current directory.
    if (scratch.Path().empty() || !WriteWhole(copy, *preferenceBytes)) {
        err << "duplora-save: cannot make a private copy of " << preferences.string() << '\n';
        return EXIT_WRITE_FAILED;
    }
    host::PreferenceStore::Instance().Open(scratch.Path());
    // The store moves a file it cannot read aside and starts from defaults; that is no export.
    if (!fs::exists(copy, error)) {
        return Refuse(err, preferences.string() + " is not a preferences file");
    }

    // The progress record asks the build manager for the phase, which lives on a scene object.
    host::Application application(std::make_unique<host::ManualClock>());
    // Must precede the catalogue load below, which reads through this store.
    host::ResourceStore::Instance().SetRoot(assetsDirectory);
    BuildManager* build = BuildManager::Instance();
    build->StartCoroutine(build->Init());

    const auto loaded = content::PuzzleDataBase::Load(host::ResourceStore::Instance());
    if (!loaded) {
        return Refuse(err, "there is no usable puzzle catalogue in " + assetsDirectory.string());
    }
    const auto& catalogue = loaded.Value();
    content::UserData data;
    std::string duplicateId;
    // On failure the call leaves the repeated id in duplicateId for the message.
    if (!data.SetUserData(catalogue->MainPuzzleData(), duplicateId)) {
        return Refuse(err, "the catalogue in " + assetsDirectory.string() +
                               " has two pictures with the id \"" + duplicateId + "\"");
    }
    const auto bytes = ObjectUtil::ToByteArray(&data);
    if (!bytes) {
        err << "duplora-save: the record cannot be serialised: " << bytes.Error().message << '\n';
        return EXIT_WRITE_FAILED;
    }
    if (!WriteWhole(outputFile, *bytes.Value())) {
        err << "duplora-save: cannot write " << outputFile.string() << '\n';
        return EXIT_WRITE_FAILED;
    }
    return EXIT_OK;
}

// Decodes the whole record before printing, so a refused file leaves nothing on the output stream.
int SaveFileCommands::Show(const fs::path& file, std::ostream& out, std::ostream& err) {
    std::string reason;
    // The limit is the decoder's default one, applied here before the file is loaded.
    const auto bytes = ReadBounded(file, NrbfLimits{}.maxBytes, reason);
    if (!bytes) {
        return Refuse(err, file.string() + " " + reason);
    }
    const auto read = ObjectUtil::FromByteArray<content::UserData>(*bytes);
    if (!read) {
        return Refuse(err, file.string() + " is not a saved progress record: " + read.Error().message);
    }
    const content::UserData& data = *read.Value();
    // The ordered variant prints members in the order they are added here; plain json would sort
    // them by name.
    nlohmann::ordered_json json;
    json["_isOnSound"] = data.IsOnSound();
    if (const auto& entries = data.CompletePuzzleDic()) {
        // Created before the loop so that an empty dictionary prints as {}, distinct from the null
        // printed for an absent one.
        json["_completePuzzleDic"] = nlohmann::ordered_json::object();
        for (const auto& [key, completed] : *entries) {
            json["_completePuzzleDic"][key] = completed;
        }
    } else {
        json["_completePuzzleDic"] = nullptr;
    }
    json["_score"] = data.Score();
    json["_isSync"] = data.IsSync();
    json["_itemCount"] = data.ItemCount();
    // Keys come from outside: bytes that are not UTF-8 are shown replaced rather than refused.
    out << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return EXIT_OK;
}
