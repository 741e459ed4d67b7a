#include "host/ResourceStore.hpp"

#include "host/BoundedJson.hpp"
#include "host/Debug.hpp"
#include "host/PictureDecoder.hpp"

#include <fstream>
#include <optional>
#include <system_error>

namespace host {

namespace {

// A content path is relative, '/'-separated and stays under the root: no empty, "." or ".." parts.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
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

std::string LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void Report(std::string_view path, const std::string& reason) {
    Debug::LogWarning("Resource \"" + std::string(path) + "\" is not available: " + reason);
}

} // namespace

ResourceStore::ResourceStore(std::filesystem::path root) : _root(std::move(root)) {}

ResourceStore& ResourceStore::Instance() {
    static ResourceStore store;
    return store;
}

void ResourceStore::SetRoot(std::filesystem::path root) {
    _root = std::move(root);
    _loaded.clear();
    _textures.clear();
    _textureFailed.clear();
}

bool ResourceStore::ReadAsset(std::string_view path, std::initializer_list<std::string_view> extensions,
                              std::filesystem::path& file, std::vector<std::uint8_t>& bytes) const {
    if (!IsSafePath(path)) {
        Report(path, "not a relative path inside the assets folder");
        return false;
    }
    std::string tried;
    for (const std::string_view extension : extensions) {
        std::filesystem::path candidate = _root / (std::string(path) + std::string(extension));
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) {
            tried += (tried.empty() ? "" : ", ") + candidate.string();
            continue;
        }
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

std::shared_ptr<const Json> ResourceStore::LoadJson(std::string_view path) {
    return Cached<Json>(Kind::JSON, path, [&]() -> std::shared_ptr<const Json> {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        if (!ReadAsset(path, {".json"}, file, bytes)) {
            return nullptr;
        }
        std::string error;
        std::optional<Json> record = BoundedJson::Parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
        if (!record) {
            Report(path, "malformed JSON in " + file.string() + ": " + error);
            return nullptr;
        }
        return std::make_shared<const Json>(std::move(*record));
    });
}

std::shared_ptr<const Texture> ResourceStore::LoadTexture(std::string_view path) {
    const auto known = _textures.find(path);
    if (known != _textures.end()) {
        if (std::shared_ptr<const Texture> alive = known->second.lock()) {
            return alive;
        }
    }
    if (_textureFailed.contains(path)) {
        return nullptr;
    }
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<const Texture> texture;
    std::string error;
    if (ReadAsset(path, {".png", ".jpg", ".jpeg"}, file, bytes)) {
        texture = Texture::Decode(bytes, file.string(), error);
        if (!texture) {
            Report(path, file.string() + ": " + error);
        }
    }
    if (!texture) {
        _textureFailed.emplace(path);
        return nullptr;
    }
    _textures.insert_or_assign(std::string(path), texture);
    return texture;
}

std::shared_ptr<const Sprite> ResourceStore::LoadSprite(std::string_view path) {
    return Cached<Sprite>(Kind::SPRITE, path, [&]() -> std::shared_ptr<const Sprite> {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        if (!ReadAsset(path, {".png", ".jpg", ".jpeg"}, file, bytes)) {
            return nullptr;
        }
        PictureDecoder::Header header;
        std::string error;
        if (!PictureDecoder::ReadHeader(bytes, header, error)) {
            Report(path, file.string() + ": " + error);
            return nullptr;
        }
        return std::make_shared<const Sprite>(
            header.width, header.height, [this, key = std::string(path)] { return LoadTexture(key); },
            LastPart(path));
    });
}

std::shared_ptr<const AudioClip> ResourceStore::LoadAudioClip(std::string_view path) {
    return Cached<AudioClip>(Kind::AUDIO_CLIP, path, [&]() -> std::shared_ptr<const AudioClip> {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        if (!ReadAsset(path, {".wav"}, file, bytes)) {
            return nullptr;
        }
        std::string error;
        std::shared_ptr<const AudioClip> clip =
            AudioClip::DecodeWav(bytes, LastPart(path), file.string(), false, error);
        if (!clip) {
            Report(path, file.string() + ": " + error);
        }
        return clip;
    });
}

} // namespace host
