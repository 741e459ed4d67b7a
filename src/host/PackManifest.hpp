#pragma once

#include "host/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace host {

// The pack's index of its pictures, written when the pack is built: every PNG and JPEG file under
// the assets root with its size in pixels and in bytes. The resource store takes a sprite's size from
// it, so that loading the catalogue opens no picture (a picture is read only when a screen shows
// it, which lets a pack arrive piece by piece), and checks a picture against it when it is read.
//
// The file, PackManifest.json at the root, is read strictly: one object {"pictures": [...]} whose
// entries are exactly {"file", "width", "height", "bytes"}, each file a path inside the pack ending
// in .png, .jpg or .jpeg and named once, each side within PictureDecoder::MAX_SIDE.
class PackManifest {
public:
    // The manifest's resource path: the file is PackManifest.json at the root.
    static constexpr std::string_view PATH = "PackManifest";
    static constexpr std::size_t MAX_PICTURES = 1U << 16;
    static constexpr std::size_t MAX_PATH_LENGTH = 256;

    struct Picture {
        int width = 0;
        int height = 0;
        std::uint64_t bytes = 0;
    };

    // Whether `path` names something inside the pack: relative, '/'-separated, without empty, "." or
    // ".." parts.
    static bool IsPackPath(std::string_view path);
    // Refused, with the reason, for anything but a manifest as described above.
    static Result<PackManifest> Parse(std::string_view text);
    // The manifest of the pictures under `root`, each read as far as its header; refused, naming the
    // file and the reason, when one of them is not a picture the game can show.
    static Result<PackManifest> Scan(const std::filesystem::path& root);
    // Scans `root` and writes its manifest there, through a temporary file and a rename, unless the
    // file already holds it.
    static Result<void> Write(const std::filesystem::path& root);

    // The picture in `file` (a path inside the pack, with its extension), or null.
    const Picture* Find(std::string_view file) const;
    std::size_t Count() const { return _pictures.size(); }
    std::string ToJson() const;

private:
    std::map<std::string, Picture, std::less<>> _pictures;
};

} // namespace host
