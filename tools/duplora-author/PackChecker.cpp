/*
 * Walks a pack from its root record down and gathers what is wrong with it as lines of text,
 * carrying on after a problem wherever the remaining data still makes sense. Check reads the mode
 * records first, because CheckPicture needs their rules to count whether a picture has enough
 * parts. Each picture then leads to its theme, its sprite and its parts; CheckParts places the
 * patches on the pixels and passes each one's measurements to CheckMeasure. The helpers report
 * through Problem before they return an empty optional, so a caller that gets one only has to stop
 * or skip. The problem list, the picture ids seen and the theme results are shared by the whole
 * run.
 */
#include "PackChecker.hpp"

// Sections: value checks; reading records and sprites; mode records; themes; a picture's parts; what
// a part's pixels say; pictures; the whole pack.

#include "PackLayout.hpp"
#include "PartAuthor.hpp"
#include "content/FindMixRule.hpp"
#include "content/PlayMode.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace author {

namespace {

// Value checks shared by every record.

bool IsInteger(const nlohmann::json& value) {
    return value.is_number_integer() || value.is_number_unsigned();
}

// Relies on NameOf giving an empty name for a number that stands for no rule.
bool IsKnownRule(int rule) {
    return !content::NameOf(static_cast<content::FindMixRule>(rule)).empty();
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

// Reading records and sprites; a file that cannot be read becomes one problem and is skipped.

void PackChecker::Problem(const std::string& file, const std::string& message) {
    _problems.push_back(file + ": " + message);
}

std::optional<nlohmann::json> PackChecker::ReadRecord(const std::string& path) {
    const auto file = PackLayout::Record(_pack, path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Problem(file.string(), "missing");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions turns bad text into a discarded value, so one broken record
    // becomes a problem in the list and does not end the run.
    nlohmann::json record = nlohmann::json::parse(text.str(), nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        Problem(file.string(), "not a well-formed JSON object");
        return std::nullopt;
    }
    return record;
}

// owner is the record that names the sprite. It takes the blame when the file is missing, while a
// file that exists but does not decode is blamed itself.
std::optional<Image> PackChecker::ReadSprite(const std::string& path, const std::string& owner) {
    const auto file = PackLayout::Sprite(_pack, path);
    if (!std::filesystem::is_regular_file(file)) {
        Problem(owner, "its sprite " + file.string() + " is missing");
        return std::nullopt;
    }
    host::Result<Image> image = Image::Load(file);
    if (!image) {
        Problem(file.string(), "cannot be decoded (" + image.Error().message + ")");
        return std::nullopt;
    }
    return std::move(image).Value();
}

// Mode records: every field the game reads, with its type and range.

std::optional<PackChecker::ModeRule> PackChecker::CheckMode(const nlohmann::json& root, const char* key,
                                                            int playMode) {
    const std::string file = PackLayout::Record(_pack, PackLayout::ROOT).string();
    if (!root.contains(key) || !root[key].is_object()) {
        Problem(file, std::string("lacks the mode record ") + key);
        return std::nullopt;
    }
    const nlohmann::json& mode = root[key];
    for (const char* field : {"_playMode", "_findMinCount", "_findMaxCount", "_findMixRule"}) {
        if (!mode.contains(field) || !IsInteger(mode[field])) {
            Problem(file, std::string(key) + "." + field + " must be an integer");
            return std::nullopt;
        }
    }
    // Zero passes here for all four; _limitTime alone must also be above zero, which is tested
    // further down.
    for (const char* field : {"_limitTime", "_roundTimeBonus", "_roundTimePenalty", "_adTimeBonus"}) {
        if (!mode.contains(field) || !mode[field].is_number() || mode[field].get<double>() < 0.0) {
            Problem(file, std::string(key) + "." + field + " must be a number of seconds");
            return std::nullopt;
        }
    }
    ModeRule rule{std::string(content::NameOf(static_cast<content::PlayMode>(playMode))),
                  mode["_findMixRule"].get<int>(), mode["_findMaxCount"].get<int>()};
    if (mode["_playMode"].get<int>() != playMode) {
        Problem(file, std::string(key) + "._playMode must be " + std::to_string(playMode));
    }
    if (!IsKnownRule(rule.rule)) {
        Problem(file, std::string(key) + "._findMixRule " + std::to_string(rule.rule) + " is no known rule");
    }
    const int minCount = mode["_findMinCount"].get<int>();
    // With a maximum of 5, minimums of 1 to 5 pass, while 0 and 6 are reported. A maximum below 1
    // cannot pass either, as no minimum would fit under it.
    if (minCount < 1 || minCount > rule.maxCount) {
        Problem(file, std::string(key) + " needs 1 <= _findMinCount <= _findMaxCount");
    }
    if (mode["_limitTime"].get<double>() <= 0.0) {
        Problem(file, std::string(key) + "._limitTime must be positive");
    }
    return rule;
}

// Themes, checked once each however many pictures name them.

std::optional<std::string> PackChecker::CheckTheme(const std::string& path) {
    // A theme that failed is remembered too, as an empty optional, so its problems are listed once
    // and not again for each picture that names it.
    if (const auto known = _themes.find(path); known != _themes.end()) {
        return known->second;
    }
    std::optional<std::string> name;
    if (auto record = ReadRecord(path)) {
        const std::string file = PackLayout::Record(_pack, path).string();
        const nlohmann::json& theme = *record;
        if (!theme.contains("_themeName") || !theme["_themeName"].is_string() ||
            theme["_themeName"].get<std::string>().empty()) {
            Problem(file, "_themeName must be a non-empty string");
        } else if (!theme.contains("_sortNumber") || !IsInteger(theme["_sortNumber"])) {
            Problem(file, "_sortNumber must be an integer");
        } else if (!theme.contains("_themeMainImage") || !theme["_themeMainImage"].is_string()) {
            // The image is decoded only to prove that it can be; the theme gets its name only if
            // that works too.
            Problem(file, "_themeMainImage must be a sprite path");
        } else if (ReadSprite(theme["_themeMainImage"].get<std::string>(), file)) {
            name = theme["_themeName"].get<std::string>();
        }
    }
    _themes[path] = name;
    return name;
}

// A picture's parts: whole pixels, a visible change, no overlap, and agreement with the modified copy.

void PackChecker::CheckParts(const std::string& file, const std::string& id, const Image& picture,
                             const std::vector<Part>& parts) {
    // Starts as the plain picture and receives each accepted patch in turn, to be compared with
    // the modified copy at the end.
    Image recomposed = picture;
    // Which part's patch covers each pixel, -1 for none.
    std::vector<int> owner(static_cast<std::size_t>(picture.Width()) * picture.Height(), -1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        const std::string name = "part " + std::to_string(i);
        // The game centres the patch on its position, so the patch must land on whole pixels.
        constexpr int DENSITY = PartAuthor::PIXEL_DENSITY;
        // Turns the centre-based position, with y pointing up, into the patch's top-left pixel.
        // Half the patch's size is taken off, so parity matters: at the same x, patches 40 and 41
        // pixels wide start half a pixel apart, and only one of them can sit on whole pixels.
        const double left = (part.x + PartAuthor::PICTURE_SIZE * 0.5) * DENSITY - part.sprite.Width() * 0.5;
        const double top = (PartAuthor::PICTURE_SIZE * 0.5 - part.y) * DENSITY - part.sprite.Height() * 0.5;
        // The small tolerance absorbs rounding in positions written as decimals.
        if (std::abs(left - std::round(left)) > 0.01 || std::abs(top - std::round(top)) > 0.01) {
            Problem(file, name + " does not sit on whole pixels");
            // A part skipped here or below is not measured and owns no pixels, so a difference
            // from the modified copy under it counts as lying outside every part.
            continue;
        }
        const int x0 = static_cast<int>(std::round(left));
        const int y0 = static_cast<int>(std::round(top));
        // A patch reaching past the picture would be drawn over the board around it.
        if (x0 < 0 || y0 < 0 || x0 + part.sprite.Width() > picture.Width() ||
            y0 + part.sprite.Height() > picture.Height()) {
            Problem(file, name + " lies off its picture (its patch spans (" + std::to_string(x0) + ", " +
                              std::to_string(y0) + ")-(" + std::to_string(x0 + part.sprite.Width()) + ", " +
                              std::to_string(y0 + part.sprite.Height()) + "))");
            continue;
        }
        // Measured against the untouched picture, not recomposed, so patches drawn earlier do not
        // affect the result.
        CheckMeasure(file, name, PartMeasure::Of(picture, part.sprite, x0, y0, DENSITY), part.difficulty);
        recomposed.Blend(part.sprite, x0, y0);
        for (int y = 0; y < part.sprite.Height(); ++y) {
            for (int x = 0; x < part.sprite.Width(); ++x) {
                const int px = x0 + x;
                const int py = y0 + y;
                // Only pixels the patch actually paints belong to the part; where it is fully
                // transparent the picture shows through and must match the modified copy by
                // itself.
                if (part.sprite.At(x, y)[3] != 0 && px >= 0 && px < picture.Width() && py >= 0 &&
                    py < picture.Height()) {
                    owner[static_cast<std::size_t>(py) * picture.Width() + px] = static_cast<int>(i);
                }
            }
        }
        // Starting at i + 1 tests a pair once and never a part against itself. Widths are divided
        // by the density because positions are in picture units, not pixels.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (PartAuthor::TouchAreasMeet(part.x, part.y, part.sprite.Width() / double(DENSITY), parts[j].x,
                                           parts[j].y, parts[j].sprite.Width() / double(DENSITY))) {
                Problem(file, name + " and part " + std::to_string(j) + " overlap (their touch areas meet)");
            }
        }
    }
    if (!_modifiedDir) {
        return;
    }
    const auto modifiedFile = *_modifiedDir / (id + ".modified.png");
    const host::Result<Image> loaded = Image::Load(modifiedFile);
    if (!loaded) {
        Problem(modifiedFile.string(), "cannot be decoded (" + loaded.Error().message + ")");
        return;
    }
    const Image& modified = loaded.Value();
    // The comparison below reads both images at the same coordinates, so it needs equal sizes.
    if (modified.Width() != picture.Width() || modified.Height() != picture.Height()) {
        Problem(modifiedFile.string(), "differs in size from its picture");
        return;
    }
    // Outside the parts the picture is the modified copy. Inside a part the patch is the modified
    // copy, or, where the part was flipped to show what the copy removed, the picture is.
    std::vector<char> patchDiffers(parts.size(), 0);
    // char and not bool, because the element proxy of vector<bool> has no |= operator.
    std::vector<char> pictureDiffers(parts.size(), 0);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const int part = owner[static_cast<std::size_t>(y) * picture.Width() + x];
            const bool pictureAgrees =
                Image::Difference(picture.At(x, y), modified.At(x, y)) <= PartMeasure::THRESHOLD;
            // One differing pixel marks that side for the whole part. A part passes if either side
            // matches throughout; if the patch is off at one pixel and the picture at another, it
            // matches neither.
            if (part >= 0) {
                pictureDiffers[part] |= !pictureAgrees;
                patchDiffers[part] |=
                    Image::Difference(recomposed.At(x, y), modified.At(x, y)) > PartMeasure::THRESHOLD;
            } else if (!pictureAgrees) {
                Problem(file, "the picture differs from " + modifiedFile.string() + " at (" +
                                  std::to_string(x) + ", " + std::to_string(y) + "), outside every part");
                // Stops at the first stray pixel, so a shifted or wrong copy gives one problem and
                // not one for each pixel. The verdict on the parts is skipped as well.
                return;
            }
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (patchDiffers[i] && pictureDiffers[i]) {
            Problem(file, "part " + std::to_string(i) + " matches neither side of " + modifiedFile.string());
        }
    }
}

// What a part's pixels say: big enough, graded as measured, hue-only changes never easy, and the
// patch the side that shows the object.

void PackChecker::CheckMeasure(const std::string& file, const std::string& name, const PartMeasure& measure,
                               int difficulty) {
    // With so few changed pixels the other measurements say little, so this problem stands alone;
    // the checks after it can each add their own.
    if (measure.ChangedPixels() < PartAuthor::MIN_CHANGED_PIXELS) {
        Problem(file, name + " changes only " + std::to_string(measure.ChangedPixels()) + " pixels visibly");
        return;
    }
    if (measure.Across() < PartMeasure::MIN_ACROSS) {
        Problem(file, name + " is " + std::to_string(measure.Across()) + " pixels across, under the " +
                          std::to_string(PartMeasure::MIN_ACROSS) + " a player can find");
    }
    // The cast holds because CheckParts runs only when ImageDifficultyFromValue has accepted the
    // difficulty of every part.
    const auto graded = static_cast<content::ImageDifficulty>(difficulty);
    if (!measure.PlainlyVisible(graded)) {
        Problem(file, name + " is too faint to see plainly (" + measure.VisibilityText(graded) + ")");
    }
    // A hue-only change graded EASY gets this message alone, even if the measured grade differs as
    // well. With any other grade, a hue-only change must still match what was measured.
    if (graded == content::ImageDifficulty::EASY && measure.HueOnly()) {
        Problem(file, name + " changes mainly hue (lightness " + Number(measure.Lightness()) +
                          "), which a colour-blind player may not see, and is graded EASY");
    } else if (graded != measure.Difficulty()) {
        Problem(file, name + " is graded " + std::string(content::NameOf(graded)) + ", its pixels measure " +
                          std::string(content::NameOf(measure.Difficulty())) + " (across " +
                          std::to_string(measure.Across()) + ", dE " + Number(measure.DeltaE()) + ")");
    }
    if (measure.PatchShowsLess()) {
        Problem(file, name + " shows less than the picture under it (detail " +
                          std::to_string(measure.PatchDetail()) + " against " +
                          std::to_string(measure.PictureDetail()) +
                          "): a found ring would circle the emptier side");
    }
}

// Pictures: the record, its parts, and enough admitted parts for every mode it plays in.

void PackChecker::CheckPicture(const std::string& path, const std::vector<ModeRule>& modes) {
    const auto record = ReadRecord(path);
    if (!record) {
        return;
    }
    const std::string file = PackLayout::Record(_pack, path).string();
    const nlohmann::json& picture = *record;
    if (!picture.contains("_id") || !picture["_id"].is_string() ||
        picture["_id"].get<std::string>().empty()) {
        Problem(file, "_id must be a non-empty string");
        return;
    }
    const std::string id = picture["_id"].get<std::string>();
    // insert reports false when the id is already in the set. The picture is still checked in
    // full, so its other problems show up in the same run.
    if (!_ids.insert(id).second) {
        Problem(file, "the picture id " + id + " is used twice");
    }
    if (!picture.contains("_puzzleThemeData") || !picture["_puzzleThemeData"].is_string()) {
        Problem(file, "_puzzleThemeData must be the path of a theme record");
        return;
    }
    // A bad theme does not end the picture's checks; it only rules out the count per mode at the
    // end, which needs the theme's name.
    const auto themeName = CheckTheme(picture["_puzzleThemeData"].get<std::string>());
    if (!picture.contains("_imageSprite") || !picture["_imageSprite"].is_string()) {
        Problem(file, "_imageSprite must be a sprite path");
        return;
    }
    const auto image = ReadSprite(picture["_imageSprite"].get<std::string>(), file);
    constexpr int SIZE = PartAuthor::PICTURE_PIXELS;
    // CheckParts converts positions with a fixed density, so a picture of another size would put
    // its patches in the wrong place. A sprite that could not be read has been reported already,
    // and the parts are still looked at.
    if (image && (image->Width() != SIZE || image->Height() != SIZE)) {
        Problem(file, "its picture must be " + std::to_string(SIZE) + "x" + std::to_string(SIZE));
        return;
    }
    if (!picture.contains("_puzzleImageParts") || !picture["_puzzleImageParts"].is_array()) {
        Problem(file, "_puzzleImageParts must be an array");
        return;
    }
    std::vector<Part> parts;
    // One unsound part clears this for the whole picture, but the loop goes on so that the
    // remaining entries are reported too.
    bool partsSound = true;
    for (const nlohmann::json& entry : picture["_puzzleImageParts"]) {
        const std::string name = "part " + std::to_string(parts.size());
        Part part;
        if (!entry.is_object() || !entry.contains("_partSprite") || !entry["_partSprite"].is_string() ||
            !entry.contains("_position") || !entry["_position"].is_array() ||
            entry["_position"].size() != 2 || !entry["_position"][0].is_number() ||
            !entry["_position"][1].is_number() || !entry.contains("_imageDifficulty") ||
            !IsInteger(entry["_imageDifficulty"])) {
            Problem(file, name + " needs _partSprite, _position [x, y] and _imageDifficulty");
            partsSound = false;
            continue;
        }
        const auto difficulty =
            content::ImageDifficultyFromValue(entry["_imageDifficulty"].get<std::int64_t>());
        if (!difficulty) {
            Problem(file, name + " has the unknown difficulty " + entry["_imageDifficulty"].dump());
            partsSound = false;
        }
        auto sprite = ReadSprite(entry["_partSprite"].get<std::string>(), file);
        if (!sprite) {
            partsSound = false;
        }
        // An empty image and difficulty 0 stand in for what could not be read. They are never
        // measured or counted, because partsSound is false by then.
        part.sprite = sprite ? std::move(*sprite) : Image();
        part.x = entry["_position"][0].get<double>();
        part.y = entry["_position"][1].get<double>();
        part.difficulty = difficulty ? static_cast<int>(*difficulty) : 0;
        parts.push_back(std::move(part));
    }
    if (image && partsSound) {
        CheckParts(file, id, *image, parts);
    }
    // Counting with a part left out could report a shortage that is not real, so it needs every
    // part as well as the theme's name.
    if (!themeName || !partsSound) {
        return;
    }
    // Theme pictures also appear in challenge mode; the challenge group only there.
    const bool challengeOnly = *themeName == CHALLENGE_THEME;
    for (const ModeRule& mode : modes) {
        // Compared with the name CheckMode took from content::NameOf, so the spelling here has to
        // follow that one.
        if (challengeOnly && mode.name != "CHALLANGE") {
            continue;
        }
        int admitted = 0;
        for (const Part& part : parts) {
            admitted +=
                content::FindMixRuleUtil::IsAdmitted(static_cast<content::FindMixRule>(mode.rule),
                                                     static_cast<content::ImageDifficulty>(part.difficulty));
        }
        // Held against the largest number of parts a round may ask for, not the smallest. If the
        // mode's rule admits 4 of a picture's 7 parts and _findMaxCount is 5, the picture is
        // reported as having 4.
        if (admitted < mode.maxCount) {
            Problem(file, "has " + std::to_string(admitted) + " parts for " + mode.name + " (" +
                              std::string(content::NameOf(static_cast<content::FindMixRule>(mode.rule))) +
                              "), which needs " + std::to_string(mode.maxCount));
        }
    }
}

// The whole pack, from the root record down; the problems of one run replace the last run's.

std::vector<std::string> PackChecker::Check() {
    // Cleared together: ids left over from an earlier run would make each picture look like a
    // duplicate, and remembered themes would hide their problems.
    _problems.clear();
    _ids.clear();
    _themes.clear();
    const auto root = ReadRecord(PackLayout::ROOT);
    if (!root) {
        return _problems;
    }
    std::vector<ModeRule> modes;
    const std::pair<const char*, int> keys[] = {
        {"_themeBasicModeData", 0}, {"_themeMasterModeData", 1}, {"_challangeModeData", 2}};
    for (const auto& [key, playMode] : keys) {
        // A mode that could not be read is left out, so pictures are not counted against it, while
        // the other modes still apply.
        if (auto mode = CheckMode(*root, key, playMode)) {
            modes.push_back(*mode);
        }
    }
    const std::string file = PackLayout::Record(_pack, PackLayout::ROOT).string();
    if (!root->contains("_mainPuzzleData") || !(*root)["_mainPuzzleData"].is_array() ||
        (*root)["_mainPuzzleData"].empty()) {
        Problem(file, "_mainPuzzleData must be a non-empty array of picture paths");
        return _problems;
    }
    for (const nlohmann::json& entry : (*root)["_mainPuzzleData"]) {
        if (!entry.is_string()) {
            Problem(file, "_mainPuzzleData holds " + entry.dump() + ", not a picture path");
            // A bad entry costs only itself; the rest of the catalogue is still checked.
            continue;
        }
        CheckPicture(entry.get<std::string>(), modes);
    }
    return _problems;
}

} // namespace author
