#pragma once

#include "Image.hpp"
#include "PartMeasure.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace author {

// Verifies a pack as the game will read it: well-formed records, every referenced file present and
// decodable, unique picture ids, known difficulties, parts that change their place visibly, are big
// enough to find, are graded as their pixels measure, show the object on the patch side and do not
// overlap, and enough parts of the admitted difficulties for every mode a picture can appear in. With
// the folder of modified copies it also requires the picture to match the modified copy outside the
// parts, and each part to match it on one side (the patch, or the picture where the part was flipped).
class PackChecker {
public:
    // The theme whose pictures only challenge mode plays.
    static constexpr const char* CHALLENGE_THEME = "Challenge";

    PackChecker(std::filesystem::path pack, std::optional<std::filesystem::path> modifiedDir)
        : _pack(std::move(pack)), _modifiedDir(std::move(modifiedDir)) {}

    // Every problem found, each naming its file; empty for a sound pack.
    std::vector<std::string> Check();

private:
    struct ModeRule {
        std::string name;
        int rule = 0;
        int maxCount = 0;
    };
    struct Part {
        Image sprite;
        double x = 0.0;
        double y = 0.0;
        int difficulty = 0;
    };

    std::optional<nlohmann::json> ReadRecord(const std::string& path);
    std::optional<Image> ReadSprite(const std::string& path, const std::string& owner);
    std::optional<ModeRule> CheckMode(const nlohmann::json& root, const char* key, int playMode);
    std::optional<std::string> CheckTheme(const std::string& path);
    void CheckPicture(const std::string& path, const std::vector<ModeRule>& modes);
    void CheckParts(const std::string& file, const std::string& id, const Image& picture,
                    const std::vector<Part>& parts);
    void CheckMeasure(const std::string& file, const std::string& name, const PartMeasure& measure,
                      int difficulty);
    void Problem(const std::string& file, const std::string& message);

    std::filesystem::path _pack;
    std::optional<std::filesystem::path> _modifiedDir;
    std::vector<std::string> _problems;
    std::set<std::string> _ids;
    // Theme record path to theme name, for themes already checked (absent name: the theme was bad).
    std::map<std::string, std::optional<std::string>> _themes;
};

} // namespace author
