/*
 * Turns cut pictures, themes and mode records into the `.json` and `.png` files of a pack, with
 * every location taken from PackLayout. Each public writer builds its record in memory and hands
 * it to WriteRecord last, after the sprites that record names. A failed sprite therefore leaves
 * the record unwritten, though files written before it stay on disk.
 */
#include "PackWriter.hpp"

#include "PackLayout.hpp"

#include <fstream>

namespace author {

host::Result<void> PackWriter::WriteRecord(const std::string& path, const nlohmann::json& record) const {
    const auto file = PackLayout::Record(_pack, path);
    // A folder that cannot be made is not reported here: opening the file then fails, and the
    // refusal below names it.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << record.dump(2) << '\n';
    // Closing flushes the buffer, so a late write error still shows in the stream state tested
    // next.
    out.close();
    if (!out) {
        return host::Failure{"cannot write " + file.string()};
    }
    return {};
}

host::Result<void> PackWriter::WriteSprite(const std::string& path, const Image& image) const {
    const auto file = PackLayout::Sprite(_pack, path);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!image.Save(file)) {
        return host::Failure{"cannot write " + file.string()};
    }
    return {};
}

host::Result<void> PackWriter::WritePicture(const std::string& id, const std::string& themeName,
                                            const std::filesystem::path& pictureFile,
                                            const AuthoredPicture& authored) const {
    const std::vector<AuthoredPart>& parts = authored.parts;
    // Parts of an earlier run of the same picture must not linger beside the new ones.
    std::error_code failure;
    // The path has no extension: for id `cat` this removes the folder `Sprites/Puzzles/cat` and
    // leaves `cat.png` beside it.
    std::filesystem::remove_all(_pack / PackLayout::PictureSprite(id), failure);
    const auto target = PackLayout::Sprite(_pack, PackLayout::PictureSprite(id));
    std::filesystem::create_directories(target.parent_path(), failure);
    if (authored.flipped) {
        // The source file lacks the pixels swapped in for flipped parts, so the altered picture is
        // encoded instead.
        if (host::Result<void> written = WriteSprite(PackLayout::PictureSprite(id), authored.picture);
            !written) {
            return written;
        }
    } else if (!std::filesystem::copy_file(pictureFile, target,
                                           std::filesystem::copy_options::overwrite_existing, failure)) {
        // `failure` holds the copy's own error here, since copy_file overwrites what the earlier
        // calls left in it.
        return host::Failure{"cannot write " + target.string() + " (" + failure.message() + ")"};
    }
    nlohmann::json records = nlohmann::json::array();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string sprite = PackLayout::PartSprite(id, i);
        if (host::Result<void> written = WriteSprite(sprite, parts[i].sprite); !written) {
            return written;
        }
        // The position is the patch's centre in units from the picture's centre, y upwards. At
        // density 100 in a 1000-pixel square, a 100-pixel patch at left 600, top 600 gives (1.5,
        // -1.5).
        records.push_back({{"_partSprite", sprite},
                           {"_position", {parts[i].x, parts[i].y}},
                           {"_imageDifficulty", static_cast<int>(parts[i].difficulty)}});
    }
    const nlohmann::json record = {{"_id", id},
                                   {"_puzzleThemeData", PackLayout::ThemePath(themeName)},
                                   {"_imageSprite", PackLayout::PictureSprite(id)},
                                   {"_puzzleImageParts", records}};
    return WriteRecord(PackLayout::PicturePath(id), record);
}

host::Result<void> PackWriter::WriteTheme(const std::string& name, int sortNumber, const Image& cover) const {
    if (host::Result<void> written = WriteSprite(PackLayout::ThemeCover(name), cover); !written) {
        return written;
    }
    const nlohmann::json record = {
        {"_themeName", name}, {"_themeMainImage", PackLayout::ThemeCover(name)}, {"_sortNumber", sortNumber}};
    return WriteRecord(PackLayout::ThemePath(name), record);
}

host::Result<void> PackWriter::WriteCatalogue(const nlohmann::json& modes,
                                              const std::vector<std::string>& pictureIds) const {
    nlohmann::json record;
    // Made an array explicitly so that an empty id list is written as `[]`, not `null`.
    nlohmann::json pictures = nlohmann::json::array();
    for (const std::string& id : pictureIds) {
        pictures.push_back(PackLayout::PicturePath(id));
    }
    record["_mainPuzzleData"] = pictures;
    for (const char* key : {"_themeBasicModeData", "_themeMasterModeData", "_challangeModeData"}) {
        // Only the key's presence is checked, and before anything is written, so a refusal leaves
        // an existing root record untouched.
        if (!modes.is_object() || !modes.contains(key)) {
            return host::Failure{std::string("the mode records lack ") + key};
        }
        record[key] = modes[key];
    }
    return WriteRecord(PackLayout::ROOT, record);
}

} // namespace author
