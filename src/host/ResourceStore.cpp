/*
 * Turns asset paths into shared, read-only records, pictures, sprites and sound clips, checking
 * each file's size before its bytes are used. Records, clips and sprites go through one cache that
 * also remembers failures. Pictures take a longer path: the manifest names the file, its bytes are
 * read and checked, then they are decoded at once, by the worker or in slices, and the result
 * passes through `Keep`, which checks its dimensions and records success or failure. Preparing a
 * picture moves it along without blocking on a worker or on a whole sliced picture, while loading
 * one finishes whatever is still pending.
 */
#include "host/ResourceStore.hpp"

#include "host/BoundedJson.hpp"
#include "host/Debug.hpp"
#include "host/Time.hpp"

#include <fstream>
#include <optional>
#include <system_error>

namespace host {

namespace {

// What follows the last slash: "Art/Cards/Ace" gives "Ace", and a path without a slash is returned
// whole.
std::string LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Order is preference, and `PictureOf` and `PictureArrived` both walk it, so the file asked for on
// arrival is the same one that is read later.
constexpr std::string_view PICTURE_EXTENSIONS[] = {".png", ".jpg", ".jpeg"};

// Logs on every call. A repeated load stays quiet because the callers remember the failure, in
// `_loaded`, `_textureFailed` or `_manifestRead`.
void Report(std::string_view path, const std::string& reason) {
    Debug::LogWarning("Resource \"" + std::string(path) + "\" is not available: " + reason);
}

} // namespace

ResourceStore::ResourceStore(std::filesystem::path root) : _root(std::move(root)) {}

ResourceStore& ResourceStore::Instance() {
    static ResourceStore store;
    return store;
}

// Sprites that callers still hold survive this: they keep the size from the old manifest, but
// their next load or prepare looks the path up under the new root. Pointers obtained from
// `Manifest` are dead afterwards.
void ResourceStore::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    _manifest.reset();
    _manifestRead = false;
    _loaded.clear();
    // Each worker job is waited for before its future is dropped, so no picture of the old root is
    // still pending when the maps are emptied.
    for (auto& [path, decoding] : _decoding) {
        decoding.wait();
    }
    _textures.clear();
    _textureFailed.clear();
    _prepared.clear();
    _decoding.clear();
    _slicing.clear();
}

bool ResourceStore::ReadAsset(std::string_view path, std::initializer_list<std::string_view> extensions,
                              std::filesystem::path& file, std::vector<std::uint8_t>& bytes) const {
    // Tested before the join below, because joining a folder with an absolute path discards the
    // folder.
    if (!PackManifest::IsPackPath(path)) {
        Report(path, "not a relative path inside the assets folder");
        return false;
    }
    std::string tried;
    // The first extension that exists decides. When that file is too large or unreadable the call
    // fails without trying the next one, so a bad .ogg does not fall back to a .wav beside it.
    for (const std::string_view extension : extensions) {
        std::filesystem::path candidate = _root / (std::string(path) + std::string(extension));
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) {
            tried += (tried.empty() ? "" : ", ") + candidate.string();
            continue;
        }
        // The size is checked before the buffer is allocated. The limit is inclusive: 67108864
        // bytes pass, one more is refused. An empty file succeeds with empty `bytes`.
        const std::uintmax_t size = std::filesystem::file_size(candidate, ec);
        if (ec || size > MAX_ASSET_BYTES) {
            Report(path,
                   candidate.string() + " is larger than " + std::to_string(MAX_ASSET_BYTES) + " bytes");
            return false;
        }
        std::ifstream in(candidate, std::ios::binary);
        bytes.resize(static_cast<std::size_t>(size));
        if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
            Report(path, "cannot read " + candidate.string());
            return false;
        }
        file = std::move(candidate);
        return true;
    }
    Report(path, "no file (looked for " + tried + ")");
    return false;
}

const PackManifest* ResourceStore::Manifest() {
    if (!_manifestRead) {
        // Set before reading, so that a missing or malformed manifest is also tried only once per
        // root; later calls just return null.
        _manifestRead = true;
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        if (ReadAsset(PackManifest::PATH, {".json"}, file, bytes)) {
            Result<PackManifest> manifest = PackManifest::Parse(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            if (manifest) {
                _manifest = std::move(manifest).Value();
            } else {
                Report(PackManifest::PATH, file.string() + ": " + manifest.Error().message);
            }
        }
    }
    return _manifest ? &*_manifest : nullptr;
}

// The result points into `_manifest` and lasts until the next `SetRoot`. `file` is meaningful only
// when the result is not null, since the search overwrites it with each name it tries.
const PackManifest::Picture* ResourceStore::PictureOf(std::string_view path, std::string& file) {
    const PackManifest* manifest = Manifest();
    if (manifest == nullptr) {
        Report(path, "the pack has no usable manifest");
        return nullptr;
    }
    for (const std::string_view extension : PICTURE_EXTENSIONS) {
        file = std::string(path) + std::string(extension);
        if (const PackManifest::Picture* picture = manifest->Find(file)) {
            return picture;
        }
    }
    Report(path, "not a picture of the pack manifest");
    return nullptr;
}

// True also when nobody tracks arrivals, the manifest is unusable or the picture is not listed.
// Waiting would never end in those cases, so the caller goes on to read and the failure is
// reported there.
bool ResourceStore::PictureArrived(std::string_view path) {
    const PackManifest* manifest = _arrivals != nullptr ? Manifest() : nullptr;
    if (manifest != nullptr) {
        for (const std::string_view extension : PICTURE_EXTENSIONS) {
            const std::string file = std::string(path) + std::string(extension);
            if (manifest->Find(file) != nullptr) {
                return _arrivals->Arrived(file);
            }
        }
    }
    return true;
}

bool ResourceStore::ReadPicture(std::string_view path, std::filesystem::path& file,
                                std::vector<std::uint8_t>& bytes) {
    std::string name;
    const PackManifest::Picture* picture = PictureOf(path, name);
    // Passes on only the extension the manifest chose: for "Art/Cat" and the name "Art/Cat.jpg",
    // the part from position 7 is ".jpg". A stray Cat.png in the folder is therefore not picked
    // up.
    if (picture == nullptr || !ReadAsset(path, {std::string_view(name).substr(path.size())}, file, bytes)) {
        return false;
    }
    if (bytes.size() != picture->bytes) {
        Report(path, file.string() + " has " + std::to_string(bytes.size()) +
                         " bytes where the pack manifest says " + std::to_string(picture->bytes) +
                         ": the manifest is not this pack's");
        return false;
    }
    return true;
}

std::shared_ptr<const Json> ResourceStore::LoadJson(std::string_view path) {
    return Cached<Json>(Kind::JSON, path, [&]() -> std::shared_ptr<const Json> {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        if (!ReadAsset(path, {".json"}, file, bytes)) {
            return nullptr;
        }
        Result<Json> record =
            BoundedJson::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!record) {
            Report(path, "malformed JSON in " + file.string() + ": " + record.Error().message);
            return nullptr;
        }
        return std::make_shared<const Json>(std::move(record).Value());
    });
}

void ResourceStore::SetDecoding(Decoding decoding, const Clock* sliceClock) {
    const bool onWorker = decoding == Decoding::ON_WORKER;
    if (onWorker && !_worker) {
        _worker = std::make_unique<PictureWorker>();
    } else if (!onWorker && _worker) {
        // Jobs are completed before their worker goes. Their futures stay in `_decoding`, where
        // the next prepare or load of each picture collects the result. The loop's `decoding`
        // hides the parameter only inside the loop.
        for (auto& [path, decoding] : _decoding) {
            decoding.wait();
        }
        _worker.reset();
    }
    _inSlices = decoding == Decoding::IN_SLICES;
    // Omitting the clock returns to the system's, even if an earlier call had set another.
    _sliceClock = sliceClock != nullptr ? sliceClock : &_systemClock;
}

std::optional<PictureWorker::Decoded> ResourceStore::Slice(Slicing& slicing, bool whole) {
    PictureDecoding& decoding = *slicing.decoding;
    if (whole) {
        // After this the status must no longer be DECODING: `DecodeTexture` dereferences the
        // result of a whole slice without checking it.
        decoding.Finish();
    }
    // The first slice of a frame starts its time; every picture sliced in that frame shares it.
    if (Time::frameCount() != _sliceFrame) {
        _sliceFrame = Time::frameCount();
        _sliceDeadline = _sliceClock->Now() + SLICE_SECONDS;
    }
    // The clock is read before each group of rows, so a frame can overrun by one group. If a group
    // takes 4 ms, groups start at 0 and 4 ms and the time is up at 8 ms; a second picture asked
    // for in that frame gets no rows and stays pending.
    while (decoding.status() == PictureDecoding::Status::DECODING && _sliceClock->Now() < _sliceDeadline) {
        decoding.Continue(SLICE_ROWS);
    }
    if (decoding.status() == PictureDecoding::Status::DECODING) {
        return std::nullopt;
    }
    PictureWorker::Decoded decoded;
    if (decoding.status() == PictureDecoding::Status::DONE) {
        // Copied before the pixels are taken, since the order in which the arguments below are
        // evaluated is not fixed.
        const PictureDecoder::Header header = decoding.header();
        // The file name is moved out, so a finished `slicing` is spent and both callers erase it.
        decoded.texture = std::make_shared<const Texture>(header.width, header.height, decoding.TakePixels(),
                                                          std::move(slicing.file));
    } else {
        decoded.error = slicing.file + ": " + decoding.failure().message;
    }
    return decoded;
}

// The single exit for every decoded picture, whichever way it was decoded. The caller must hold on
// to the result: `_textures` keeps only a weak reference, so a dropped texture is freed at once.
std::shared_ptr<const Texture> ResourceStore::Keep(std::string_view path, PictureWorker::Decoded decoded) {
    std::string file;
    const PackManifest::Picture* picture = decoded.texture ? PictureOf(path, file) : nullptr;
    if (picture != nullptr &&
        (decoded.texture->Width() != picture->width || decoded.texture->Height() != picture->height)) {
        decoded.error = file + " is " + std::to_string(decoded.texture->Width()) + "x" +
                        std::to_string(decoded.texture->Height()) + " pixels where the pack manifest says " +
                        std::to_string(picture->width) + "x" + std::to_string(picture->height) +
                        ": the manifest is not this pack's";
        // Clearing the texture sends a size mismatch through the same failure branch as a decoding
        // error, giving one log line and one entry in `_textureFailed`.
        decoded.texture = nullptr;
    }
    if (!decoded.texture) {
        Report(path, decoded.error);
        _textureFailed.emplace(path);
        return nullptr;
    }
    _textures.insert_or_assign(std::string(path), decoded.texture);
    return decoded.texture;
}

std::shared_ptr<const Texture> ResourceStore::DecodeTexture(std::string_view path) {
    // `get` blocks until the worker is done and may be called only once, which is why the entry is
    // erased right after.
    if (const auto decoding = _decoding.find(path); decoding != _decoding.end()) {
        // Shown before the worker was done: waiting costs less than decoding it a second time.
        PictureWorker::Decoded decoded = decoding->second.get();
        _decoding.erase(decoding);
        return Keep(path, std::move(decoded));
    }
    if (const auto slicing = _slicing.find(path); slicing != _slicing.end()) {
        std::optional<PictureWorker::Decoded> decoded = Slice(slicing->second, true);
        _slicing.erase(slicing);
        return Keep(path, std::move(*decoded));
    }
    if (!PictureArrived(path)) {
        // Not marked as failed, so a later call asks again once the picture may have arrived.
        return nullptr;
    }
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
    if (!ReadPicture(path, file, bytes)) {
        // Recorded here and not through `Keep`, because `ReadPicture` has already logged the
        // reason.
        _textureFailed.emplace(path);
        return nullptr;
    }
    PictureWorker::Decoded decoded;
    Result<std::shared_ptr<Texture>> texture = Texture::Decode(bytes, file.string());
    if (texture) {
        decoded.texture = std::move(*texture);
    } else {
        decoded.error = file.string() + ": " + texture.Error().message;
    }
    return Keep(path, std::move(decoded));
}

std::shared_ptr<const Texture> ResourceStore::LoadTexture(std::string_view path) {
    // Taken by whoever shows it first, and from then on held by its users only.
    if (const auto prepared = _prepared.find(path); prepared != _prepared.end()) {
        std::shared_ptr<const Texture> texture = std::move(prepared->second);
        _prepared.erase(prepared);
        return texture;
    }
    // An expired entry falls through and the picture is decoded again; `Keep` then replaces the
    // dead reference.
    if (const auto known = _textures.find(path); known != _textures.end()) {
        if (std::shared_ptr<const Texture> alive = known->second.lock()) {
            return alive;
        }
    }
    if (_textureFailed.contains(path)) {
        return nullptr;
    }
    return DecodeTexture(path);
}

// True means there is nothing left to wait for, which includes a picture that failed; false means
// call again in a later frame. With a worker, the first call queues the job and returns false,
// later calls poll, and the one that finds the job done stores the texture in `_prepared` and
// returns true.
bool ResourceStore::PrepareTexture(std::string_view path) {
    if (_prepared.contains(path) || _textureFailed.contains(path)) {
        return true;
    }
    if (const auto known = _textures.find(path); known != _textures.end() && !known->second.expired()) {
        return true;
    }
    if (const auto decoding = _decoding.find(path); decoding != _decoding.end()) {
        // A wait of zero seconds only polls, so the main loop is not held up.
        if (decoding->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        PictureWorker::Decoded decoded = decoding->second.get();
        _decoding.erase(decoding);
        if (std::shared_ptr<const Texture> texture = Keep(path, std::move(decoded))) {
            // This strong reference keeps the pixels alive until `LoadTexture` takes them; without
            // it the texture would be freed at the end of this block.
            _prepared.emplace(std::string(path), std::move(texture));
        }
        return true;
    }
    if (const auto slicing = _slicing.find(path); slicing != _slicing.end()) {
        std::optional<PictureWorker::Decoded> decoded = Slice(slicing->second, false);
        if (!decoded) {
            return false;
        }
        _slicing.erase(slicing);
        if (std::shared_ptr<const Texture> texture = Keep(path, std::move(*decoded))) {
            _prepared.emplace(std::string(path), std::move(texture));
        }
        return true;
    }
    if (!PictureArrived(path)) {
        return false;
    }
    if (!_worker && !_inSlices) {
        if (std::shared_ptr<const Texture> texture = DecodeTexture(path)) {
            _prepared.emplace(std::string(path), std::move(texture));
        }
        return true;
    }
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
    if (!ReadPicture(path, file, bytes)) {
        _textureFailed.emplace(path);
        return true;
    }
    if (_worker) {
        _decoding.emplace(std::string(path), _worker->Decode(std::move(bytes), file.string()));
        return false;
    }
    Slicing slicing{std::move(bytes), file.string(), nullptr};
    // Created once the bytes are in their final owner. Moving `slicing` into the map hands over
    // the vector's buffer, so the bytes keep their address.
    slicing.decoding = std::make_unique<PictureDecoding>(slicing.bytes);
    _slicing.emplace(std::string(path), std::move(slicing));
    // The entry now exists, so this second call goes to the slicing branch and does not recurse
    // further. The picture gets its first rows in this frame if time is left.
    return PrepareTexture(path);
}

std::shared_ptr<const Sprite> ResourceStore::LoadSprite(std::string_view path) {
    return Cached<Sprite>(Kind::SPRITE, path, [&]() -> std::shared_ptr<const Sprite> {
        std::string file;
        const PackManifest::Picture* picture = PictureOf(path, file);
        if (picture == nullptr) {
            return nullptr;
        }
        // The callbacks own a copy of the path because `path` is only a view and they run long
        // after this call. They also capture the store itself, and no pixels are read until one of
        // them is called.
        return std::make_shared<const Sprite>(
            picture->width, picture->height, [this, key = std::string(path)] { return LoadTexture(key); },
            [this, key = std::string(path)] { return PrepareTexture(key); }, LastPart(path));
    });
}

std::shared_ptr<const AudioClip> ResourceStore::LoadAudioClip(std::string_view path) {
    return Cached<AudioClip>(Kind::AUDIO_CLIP, path, [&]() -> std::shared_ptr<const AudioClip> {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        // Unlike a picture, a clip is not looked up in the manifest: the folder decides, with .ogg
        // preferred, and the sound is decoded during this call.
        if (!ReadAsset(path, {".ogg", ".wav"}, file, bytes)) {
            return nullptr;
        }
        Result<std::shared_ptr<AudioClip>> clip =
            AudioClip::Decode(bytes, LastPart(path), file.string(), false);
        if (!clip) {
            Report(path, file.string() + ": " + clip.Error().message);
            return nullptr;
        }
        return std::move(*clip);
    });
}

} // namespace host
