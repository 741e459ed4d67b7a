/*
 * Builds the index of pictures either from JSON text or by walking a directory; both ways fill the
 * same map, keyed by path. They share the path, extension and byte limits, and the first entry
 * that breaks one fails the whole call, so no partial manifest comes back. Writing chains the
 * walk, the JSON form and a comparison with the file on disk. The map is sorted by path, so the
 * text does not depend on the order in which the directory is walked.
 */
#include "host/PackManifest.hpp"

#include "host/AtomicFile.hpp"
#include "host/BoundedJson.hpp"
#include "host/PictureDecoder.hpp"
#include "host/ResourceStore.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace host {

namespace {

constexpr std::array<std::string_view, 3> EXTENSIONS{".png", ".jpg", ".jpeg"};

// The strict size comparison refuses a bare ".png". Case counts: "a.PNG" is no picture here, so
// Scan passes over it and Parse refuses it.
bool IsPictureFile(std::string_view file) {
    return std::any_of(EXTENSIONS.begin(), EXTENSIONS.end(), [file](std::string_view extension) {
        return file.size() > extension.size() && file.ends_with(extension);
    });
}

// A whole number from `low` to `high` in `entry[key]`.
std::optional<std::int64_t> Whole(const nlohmann::json& entry, const char* key, std::int64_t low,
                                  std::int64_t high) {
    // The key must be present, as indexing a const JSON object by a missing key is undefined;
    // Parse checks for all four keys first.
    const nlohmann::json& value = entry[key];
    // A number written as 4.0 is refused too, since it is held as a float.
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    // An unsigned value beyond the signed range wraps when read as int64, so 2^64 - 1 arrives as
    // -1. The unsigned comparison refuses it whatever `low` is.
    if (number < low || number > high ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))) {
        return std::nullopt;
    }
    return number;
}

} // namespace

bool PackManifest::IsPackPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen: for "a/" the second round starts at
    // 2, the size, finds an empty part and refuses. For "a/b" the start goes 0, 2, 4 and the loop
    // ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

Result<PackManifest> PackManifest::Parse(std::string_view text) {
    Result<nlohmann::json> json = BoundedJson::Parse(text);
    if (!json) {
        return json.Error();
    }
    // One member in all, and that one "pictures", leaves no room for unknown keys. The object test
    // comes first because the later lookups rely on it.
    if (!json->is_object() || json->size() != 1 || !json->contains("pictures") ||
        !(*json)["pictures"].is_array()) {
        return Failure{"the manifest must be an object with exactly one array \"pictures\""};
    }
    const nlohmann::json& pictures = (*json)["pictures"];
    if (pictures.size() > MAX_PICTURES) {
        return Failure{"more than " + std::to_string(MAX_PICTURES) + " pictures"};
    }
    PackManifest manifest;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const nlohmann::json& entry = pictures[index];
        const std::string where = "picture " + std::to_string(index);
        // Four members with all four names present means nothing else is there, and makes the
        // lookups below valid.
        if (!entry.is_object() || entry.size() != 4 || !entry.contains("file") || !entry.contains("width") ||
            !entry.contains("height") || !entry.contains("bytes")) {
            return Failure{where + " must have exactly \"file\", \"width\", \"height\" and \"bytes\""};
        }
        const nlohmann::json& file = entry["file"];
        // The type is tested first, because get_ref throws on a value that is not a string.
        if (!file.is_string() || file.get_ref<const std::string&>().size() > MAX_PATH_LENGTH ||
            !IsPackPath(file.get_ref<const std::string&>()) ||
            !IsPictureFile(file.get_ref<const std::string&>())) {
            return Failure{where + ": \"file\" must be a path inside the pack of at most " +
                           std::to_string(MAX_PATH_LENGTH) + " characters, ending in .png, .jpg or .jpeg"};
        }
        const auto width = Whole(entry, "width", 1, PictureDecoder::MAX_SIDE);
        const auto height = Whole(entry, "height", 1, PictureDecoder::MAX_SIDE);
        const auto bytes =
            Whole(entry, "bytes", 1, static_cast<std::int64_t>(ResourceStore::MAX_ASSET_BYTES));
        if (!width || !height || !bytes) {
            return Failure{where + " (" + file.get<std::string>() +
                           "): the sides must be whole numbers from 1 to " +
                           std::to_string(PictureDecoder::MAX_SIDE) + " and the bytes from 1 to " +
                           std::to_string(ResourceStore::MAX_ASSET_BYTES)};
        }
        const Picture picture{static_cast<int>(*width), static_cast<int>(*height),
                              static_cast<std::uint64_t>(*bytes)};
        // emplace keeps the first entry and reports false for a path already in the map, which is
        // how a duplicate is caught.
        if (!manifest._pictures.emplace(file.get<std::string>(), picture).second) {
            return Failure{where + " names " + file.get<std::string>() + " again"};
        }
    }
    return manifest;
}

Result<PackManifest> PackManifest::Scan(const std::filesystem::path& root) {
    PackManifest manifest;
    std::error_code code;
    for (auto it = std::filesystem::recursive_directory_iterator(root, code);
         !code && it != std::filesystem::recursive_directory_iterator(); it.increment(code)) {
        // Relative to the root and with '/' on every platform, the form IsPackPath accepts and
        // Find is asked with.
        const std::string file = std::filesystem::relative(it->path(), root, code).generic_string();
        if (code || !it->is_regular_file() || !IsPictureFile(file)) {
            continue;
        }
        const std::uintmax_t size = it->file_size(code);
        // The limits Parse sets on a path and its bytes, applied before the file is loaded. An
        // empty file gets past them but is refused by ReadHeader, being neither PNG nor JPEG.
        if (code || file.size() > MAX_PATH_LENGTH || !IsPackPath(file) ||
            size > ResourceStore::MAX_ASSET_BYTES) {
            return Failure{file + ": the path or the size is beyond what a manifest takes"};
        }
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
        std::ifstream in(it->path(), std::ios::binary);
        // A file that shrank after its size was taken gives a short read, which fails here, so the
        // recorded byte count is what was really read.
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
            return Failure{file + ": cannot be read"};
        }
        const Result<PictureDecoder::Header> header = PictureDecoder::ReadHeader(bytes);
        if (!header) {
            return Failure{file + ": " + header.Error().message};
        }
        manifest._pictures.emplace(file, Picture{header->width, header->height, bytes.size()});
    }
    // A root that cannot be opened or a failed step also ends the loop; without this test the part
    // walked so far would pass for the whole pack.
    if (code) {
        return Failure{root.string() + ": " + code.message()};
    }
    return manifest;
}

Result<void> PackManifest::Write(const std::filesystem::path& root) {
    const Result<PackManifest> manifest = Scan(root);
    if (!manifest) {
        return manifest.Error();
    }
    const std::string text = manifest->ToJson();
    const std::filesystem::path path = root / (std::string(PATH) + ".json");
    {
        // The block closes the file before it is replaced, as some platforms refuse a rename over
        // an open file. A missing file fails the test and is written.
        std::ifstream existing(path, std::ios::binary);
        if (existing && std::string{std::istreambuf_iterator<char>(existing), {}} == text) {
            return {};
        }
    }
    return AtomicFile::Write(path, text);
}

// The pointer leads into the map, so it lasts no longer than this manifest.
const PackManifest::Picture* PackManifest::Find(std::string_view file) const {
    const auto found = _pictures.find(file);
    return found == _pictures.end() ? nullptr : &found->second;
}

std::string PackManifest::ToJson() const {
    // One picture a line: short to download, and a change of one picture is a change of one line.
    std::string text = "{\"pictures\": [";
    // The first entry follows a plain line break and later ones a comma, so no comma trails.
    // Without pictures the array is empty, which Parse accepts.
    const char* separator = "\n";
    for (const auto& [file, picture] : _pictures) {
        // The ordered type keeps the keys as listed here; the plain one would sort them by name.
        const nlohmann::ordered_json entry{
            {"file", file}, {"width", picture.width}, {"height", picture.height}, {"bytes", picture.bytes}};
        text += separator + entry.dump();
        separator = ",\n";
    }
    return text + "\n]}\n";
}

} // namespace host
