#pragma once

#include <filesystem>
#include <string>

namespace author {

// Where the records and sprites of a pack live. Resource paths carry no extension: a record is
// `<path>.json`, a sprite `<path>.png`, both under the pack's root folder.
class PackLayout {
public:
    static constexpr const char* ROOT = "Data/PuzzleDataBase";

    static std::string PicturePath(const std::string& id) { return "Data/Puzzles/" + id; }
    static std::string PictureSprite(const std::string& id) { return "Sprites/Puzzles/" + id; }
    static std::string PartSprite(const std::string& id, std::size_t part);
    static std::string ThemePath(const std::string& name) { return "Data/Themes/" + name; }
    static std::string ThemeCover(const std::string& name) { return "Sprites/Themes/" + name; }

    static std::filesystem::path Record(const std::filesystem::path& pack, const std::string& path) {
        return pack / (path + ".json");
    }
    static std::filesystem::path Sprite(const std::filesystem::path& pack, const std::string& path) {
        return pack / (path + ".png");
    }
};

} // namespace author
