#pragma once

#include "Image.hpp"
#include "PartAuthor.hpp"
#include "host/Result.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace author {

// Writes the records and sprites of a pack. Every operation's refusal names the file it could not
// write.
class PackWriter {
public:
    explicit PackWriter(std::filesystem::path pack) : _pack(std::move(pack)) {}

    // The picture file is copied as it is unless a part was flipped: the renderer's PNG decodes
    // faster than a re-encoded one, and the game decodes every picture at start-up.
    host::Result<void> WritePicture(const std::string& id, const std::string& themeName,
                                    const std::filesystem::path& pictureFile,
                                    const AuthoredPicture& authored) const;
    host::Result<void> WriteTheme(const std::string& name, int sortNumber, const Image& cover) const;
    // The root record: the pictures in authored order and the three mode records from `modes`
    // (an object with `_themeBasicModeData`, `_themeMasterModeData` and `_challangeModeData`).
    host::Result<void> WriteCatalogue(const nlohmann::json& modes,
                                      const std::vector<std::string>& pictureIds) const;

private:
    host::Result<void> WriteRecord(const std::string& path, const nlohmann::json& record) const;
    host::Result<void> WriteSprite(const std::string& path, const Image& image) const;

    std::filesystem::path _pack;
};

} // namespace author
