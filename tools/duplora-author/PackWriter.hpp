#pragma once

#include "Image.hpp"
#include "PartAuthor.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace author {

// Writes the records and sprites of a pack. Every operation reports failure through `error`, naming
// the file it could not write.
class PackWriter {
public:
    explicit PackWriter(std::filesystem::path pack) : _pack(std::move(pack)) {}

    // The picture file is copied as it is unless a part was flipped: the renderer's PNG decodes
    // faster than a re-encoded one, and the game decodes every picture at start-up.
    bool WritePicture(const std::string& id, const std::string& themeName,
                      const std::filesystem::path& pictureFile, const AuthoredPicture& authored,
                      std::string& error) const;
    bool WriteTheme(const std::string& name, int sortNumber, const Image& cover, std::string& error) const;
    // The root record: the pictures in authored order and the three mode records from `modes`
    // (an object with `_themeBasicModeData`, `_themeMasterModeData` and `_challangeModeData`).
    bool WriteCatalogue(const nlohmann::json& modes, const std::vector<std::string>& pictureIds,
                        std::string& error) const;

private:
    bool WriteRecord(const std::string& path, const nlohmann::json& record, std::string& error) const;
    bool WriteSprite(const std::string& path, const Image& image, std::string& error) const;

    std::filesystem::path _pack;
};

} // namespace author
