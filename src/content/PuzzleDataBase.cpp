/*
 * Turns the stored catalogue records into one read-only picture catalogue, or refuses the whole of
 * it with a single message. The root record supplies three mode records and a list of picture
 * paths; a picture in turn pulls in its theme, its sprite and its parts. A null pointer or empty
 * optional from a failing step travels back up through the callers, so nothing half built gets
 * out. The reader's state spans the whole read: the first problem, the themes built so far, the
 * picture ids met and two byte totals. A reader therefore serves one read, since a second would
 * find the ids and totals of the first still in place.
 */
#include "content/PuzzleDataBase.hpp"

// Sections: the catalogue reader; records and fields; mode records; themes; parts and pictures; the
// root record; the catalogue and its loading.

#include "content/GameConstants.hpp"
#include "host/Debug.hpp"
#include "host/ResourceStore.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace content {

namespace {

// Reads the catalogue's records strictly. The first problem ends the reading: `Fail` keeps one message
// naming the file, and the caller logs it once.
class CatalogueReader {
public:
    // Keeps a reference, so the store must outlive the reader.
    explicit CatalogueReader(host::ResourceStore& store) : _store(store) {}

    // A null result comes with a message in Problem(), because the failing paths below go through
    // Fail before they return.
    std::shared_ptr<const PuzzleDataBase> Read(std::string_view path);
    const std::string& Problem() const { return _problem; }

private:
    std::shared_ptr<const host::Json> Record(const std::string& path);
    std::shared_ptr<const host::Sprite> Sprite(const host::Json& record, const char* key,
                                               const std::string& file);
    std::optional<std::string> Text(const host::Json& record, const char* key, const std::string& file);
    std::optional<std::int32_t> Integer(const host::Json& record, const char* key, const std::string& file);
    std::optional<float> Number(const host::Json& record, const char* key, const std::string& file);
    std::optional<PuzzleModeData> Mode(const host::Json& root, const char* key, const std::string& file);
    std::shared_ptr<const PuzzleThemeData> Theme(const std::string& path);
    std::shared_ptr<const PuzzleImageData> Picture(const std::string& path);
    std::optional<PuzzleImagePart> Part(const host::Json& entry, std::size_t index, const std::string& file,
                                        host::Vector2 halfPicture, float pixelsPerUnit);
    bool WithinScreenBudget(const std::string& file, const std::string& what);
    bool Fail(const std::string& file, const std::string& message);

    host::ResourceStore& _store;
    std::string _problem;
    // Keyed by path, not by theme name: two paths that carry the same name give two descriptors,
    // and both covers count.
    std::map<std::string, std::shared_ptr<const PuzzleThemeData>> _themes;
    std::set<std::string> _ids;
    // Decoded sizes: the largest picture with its patches, and every cover so far.
    std::uint64_t _largestPictureBytes = 0;
    // Grows by one cover per theme path and never shrinks.
    std::uint64_t _coverBytes = 0;
};

// Records and fields: each reader refuses a missing or mistyped value and names the field.

// A JSON number that a float holds without becoming infinite. Finite doubles beyond float's range are
// refused too, so nothing authored as a number reaches the game as infinity.
bool IsFloat(const host::Json& value) {
    // The type test stands first so that the value is read as a double only when it is a number.
    // For example 1e39 is a finite double but lies above float's largest value, about 3.4e38, so
    // it is refused.
    return value.is_number() && std::isfinite(value.get<double>()) &&
           std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// The store is asked for the path without this suffix; the suffix serves the messages.
std::string FileOf(const std::string& path) {
    return path + ".json";
}

// Later calls leave the first message in place, which matters where several fields are read before
// any is tested. The result is false so that a bool check can return the call directly; readers of
// optionals and pointers ignore it.
bool CatalogueReader::Fail(const std::string& file, const std::string& message) {
    if (_problem.empty()) {
        _problem = file + ": " + message;
    }
    return false;
}

// The caller must hold the returned pointer while it uses iterators into the record, as those
// point into the object it keeps alive.
std::shared_ptr<const host::Json> CatalogueReader::Record(const std::string& path) {
    auto record = _store.Load<host::Json>(path);
    if (!record) {
        Fail(FileOf(path), "missing or not well-formed JSON");
        return nullptr;
    }
    if (!record->is_object()) {
        Fail(FileOf(path), "not a JSON object");
        return nullptr;
    }
    return record;
}

std::optional<std::string> CatalogueReader::Text(const host::Json& record, const char* key,
                                                 const std::string& file) {
    const auto found = record.find(key);
    // The order of the tests matters: the string is looked into only after the field is known to
    // exist and to be a string.
    if (found == record.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        Fail(file, std::string(key) + " must be a non-empty string");
        return std::nullopt;
    }
    return found->get<std::string>();
}

// A value written as 3.0 is a floating-point number to the JSON library and is refused here, while
// Number accepts both 3 and 3.0.
std::optional<std::int32_t> CatalogueReader::Integer(const host::Json& record, const char* key,
                                                     const std::string& file) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer()) {
        Fail(file, std::string(key) + " must be an integer");
        return std::nullopt;
    }
    // Read in 64 bits so that the range is tested before narrowing: 3000000000 is seen as above
    // 2147483647 and refused, where a direct cast would turn it negative.
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        Fail(file, std::string(key) + " is out of range");
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<float> CatalogueReader::Number(const host::Json& record, const char* key,
                                             const std::string& file) {
    const auto found = record.find(key);
    if (found == record.end() || !IsFloat(*found)) {
        Fail(file, std::string(key) + " must be a finite number");
        return std::nullopt;
    }
    return found->get<float>();
}

// The message is filed under the record that names the sprite, since that is where a wrong path
// has to be corrected.
std::shared_ptr<const host::Sprite> CatalogueReader::Sprite(const host::Json& record, const char* key,
                                                            const std::string& file) {
    const auto path = Text(record, key, file);
    if (!path) {
        return nullptr;
    }
    auto sprite = _store.Load<host::Sprite>(*path);
    if (!sprite) {
        Fail(file,
             std::string(key) + " names the sprite " + *path + ", which is missing or cannot be decoded");
        return nullptr;
    }
    return sprite;
}

// Four bytes to a pixel. The cast on the first factor makes the whole product 64-bit, so large
// sides do not overflow an int. A sprite of 1024 by 1024 gives 4194304 bytes, which is 4 MB.
std::uint64_t DecodedBytes(const host::Sprite& sprite) {
    return static_cast<std::uint64_t>(sprite.Width()) * sprite.Height() * 4;
}

// Judges the running totals, so a caller adds its own bytes first and then asks. The record named
// in the message is the one that tipped the sum over the limit, which need not be the largest.
bool CatalogueReader::WithinScreenBudget(const std::string& file, const std::string& what) {
    const std::uint64_t bytes = _largestPictureBytes + _coverBytes;
    if (bytes <= PuzzleDataBase::MAX_SCREEN_DECODED_BYTES) {
        return true;
    }
    // Both figures are whole megabytes rounded down, so a total a few bytes over the limit prints
    // as the same number as the limit.
    return Fail(file,
                what +
                    " brings what one screen shows (the largest picture with its patches, and the theme "
                    "covers) to " +
                    std::to_string(bytes >> 20) + " MB decoded, more than the " +
                    std::to_string(PuzzleDataBase::MAX_SCREEN_DECODED_BYTES >> 20) + " MB a screen may take");
}

// Mode records, refused whole when any field is missing or out of range.

std::optional<PuzzleModeData> CatalogueReader::Mode(const host::Json& root, const char* key,
                                                    const std::string& file) {
    const auto found = root.find(key);
    if (found == root.end() || !found->is_object()) {
        Fail(file, std::string(key) + " must be a mode record");
        return std::nullopt;
    }
    const host::Json& mode = *found;
    // The three modes share one file, so the messages carry the mode's key as well as the file
    // name.
    const std::string where = file + " " + key;
    PuzzleModeData::Values values;
    // All eight fields are read before any is tested; if several are bad, the message names the
    // first in this order.
    const auto playMode = Integer(mode, "_playMode", where);
    const auto limitTime = Number(mode, "_limitTime", where);
    const auto findMinCount = Integer(mode, "_findMinCount", where);
    const auto findMaxCount = Integer(mode, "_findMaxCount", where);
    // Any stored rule value is kept: one outside the four members admits every difficulty.
    const auto findMixRule = Integer(mode, "_findMixRule", where);
    const auto roundTimeBonus = Number(mode, "_roundTimeBonus", where);
    const auto roundTimePenalty = Number(mode, "_roundTimePenalty", where);
    const auto adTimeBonus = Number(mode, "_adTimeBonus", where);
    if (!playMode || !limitTime || !findMinCount || !findMaxCount || !findMixRule || !roundTimeBonus ||
        !roundTimePenalty || !adTimeBonus) {
        return std::nullopt;
    }
    // The enum has a fixed underlying type, so casting any 32-bit value is well defined, and
    // NameOf answers "" for one that is no member. Values 0 to 3 pass; 4 or -1 is refused.
    if (NameOf(static_cast<content::PlayMode>(*playMode)).empty()) {
        Fail(where, "_playMode " + std::to_string(*playMode) + " is no play mode");
        return std::nullopt;
    }
    // The countdown refuses a maximum of zero or less, which would leave the round with no timer.
    if (!(*limitTime > 0.0f)) {
        Fail(where, "_limitTime must be more than 0 seconds");
        return std::nullopt;
    }
    // A round draws its difference count between the two; reversed or negative bounds have no such draw.
    if (*findMinCount < 0 || *findMinCount > *findMaxCount) {
        // Testing the minimum against zero is enough, because a maximum at or above it cannot be
        // negative. Equal bounds pass and fix the count.
        Fail(where, "needs 0 <= _findMinCount <= _findMaxCount");
        return std::nullopt;
    }
    values.playMode = static_cast<content::PlayMode>(*playMode);
    values.limitTime = *limitTime;
    values.findMinCount = *findMinCount;
    values.findMaxCount = *findMaxCount;
    values.findMixRule = static_cast<content::FindMixRule>(*findMixRule);
    values.roundTimeBonus = *roundTimeBonus;
    values.roundTimePenalty = *roundTimePenalty;
    values.adTimeBonus = *adTimeBonus;
    return PuzzleModeData(values);
}

// Themes, read once each however many pictures name them.

std::shared_ptr<const PuzzleThemeData> CatalogueReader::Theme(const std::string& path) {
    // Answering from the map keeps a shared theme's cover from being counted again for the next
    // picture that names it.
    if (const auto known = _themes.find(path); known != _themes.end()) {
        return known->second;
    }
    const auto record = Record(path);
    if (!record) {
        return nullptr;
    }
    const std::string file = FileOf(path);
    const auto name = Text(*record, "_themeName", file);
    // Each step runs only if the one before it succeeded, so a non-null cover proves that the name
    // and the sort number are present too. The dereferences further down rely on that.
    const auto sortNumber = name ? Integer(*record, "_sortNumber", file) : std::nullopt;
    auto cover = sortNumber ? Sprite(*record, "_themeMainImage", file) : nullptr;
    if (!cover) {
        return nullptr;
    }
    // Must come before the budget check, which reads this total, and before the cover is moved
    // into the theme.
    _coverBytes += DecodedBytes(*cover);
    if (!WithinScreenBudget(file, "_themeMainImage " + record->find("_themeMainImage")->get<std::string>())) {
        return nullptr;
    }
    auto theme = std::make_shared<const PuzzleThemeData>(*name, std::move(cover), *sortNumber);
    // Stored only once the theme has passed its checks, so a hit in the map is never null.
    _themes.emplace(path, theme);
    return theme;
}

// Parts and pictures; a picture is refused whole when any of its parts is.

std::optional<PuzzleImagePart> CatalogueReader::Part(const host::Json& entry, std::size_t index,
                                                     const std::string& file, host::Vector2 halfPicture,
                                                     float pixelsPerUnit) {
    // The index counts from zero, so the third entry of the array is reported as part 2.
    const std::string where = file + " part " + std::to_string(index);
    if (!entry.is_object()) {
        Fail(where, "must be a part record");
        return std::nullopt;
    }
    const auto position = entry.find("_position");
    if (position == entry.end() || !position->is_array() || position->size() != 2 ||
        !IsFloat((*position)[0]) || !IsFloat((*position)[1])) {
        Fail(where, "_position must be [x, y]");
        return std::nullopt;
    }
    // A difference whose centre is off the picture can never be tapped, and its round never won.
    const host::Vector2 centre((*position)[0].get<float>(), (*position)[1].get<float>());
    // The edge itself is allowed: with halves of 400 and 300, a centre at (400, -300) passes and
    // one at (401, 0) does not. Only the centre is tested, so a patch may hang over the edge.
    if (std::abs(centre.x) > halfPicture.x || std::abs(centre.y) > halfPicture.y) {
        Fail(where, "_position " + position->dump() + " lies off its picture, " +
                        host::Json(halfPicture.x * 2.0f).dump() + " by " +
                        host::Json(halfPicture.y * 2.0f).dump() +
                        " pixels around the centre the position is measured from");
        return std::nullopt;
    }
    const auto difficultyValue = entry.find("_imageDifficulty");
    if (difficultyValue == entry.end() || !difficultyValue->is_number_integer()) {
        Fail(where, "_imageDifficulty must be an integer");
        return std::nullopt;
    }
    // Passed on in 64 bits, because narrowing first would turn 4294967296 into 0 and take it for
    // EASY.
    const auto difficulty = ImageDifficultyFromValue(difficultyValue->get<std::int64_t>());
    if (!difficulty) {
        Fail(where, "_imageDifficulty " + difficultyValue->dump() + " is no known difficulty");
        return std::nullopt;
    }
    auto sprite = Sprite(entry, "_partSprite", where);
    if (!sprite) {
        return std::nullopt;
    }
    // Wraps a new sprite object with the picture's density; the one loaded from the store is not
    // altered.
    return PuzzleImagePart(std::make_shared<const host::Sprite>(sprite->WithPixelsPerUnit(pixelsPerUnit)),
                           centre, *difficulty);
}

std::shared_ptr<const PuzzleImageData> CatalogueReader::Picture(const std::string& path) {
    const auto record = Record(path);
    if (!record) {
        return nullptr;
    }
    const std::string file = FileOf(path);
    const auto id = Text(*record, "_id", file);
    if (!id) {
        return nullptr;
    }
    // The progress record keys pictures by id, so two pictures of one id cannot both be kept.
    if (!_ids.insert(*id).second) {
        // The id is recorded before the rest of the picture is read. That does no harm if the
        // picture then fails, since the failure ends the whole read.
        Fail(file, "the picture id " + *id + " is used by an earlier picture");
        return nullptr;
    }
    // The theme is read before the picture's own sprite, so a fault in the theme is the one
    // reported when both are bad.
    const auto themePath = Text(*record, "_puzzleThemeData", file);
    auto theme = themePath ? Theme(*themePath) : nullptr;
    auto sprite = theme ? Sprite(*record, "_imageSprite", file) : nullptr;
    if (!sprite) {
        return nullptr;
    }
    // An empty array passes and gives a picture without differences.
    const auto parts = record->find("_puzzleImageParts");
    if (parts == record->end() || !parts->is_array()) {
        Fail(file, "_puzzleImageParts must be an array");
        return nullptr;
    }
    // Checked before the reserve and before any patch is loaded, so an oversized list costs
    // nothing more.
    if (parts->size() > PuzzleDataBase::MAX_PARTS_PER_PICTURE) {
        Fail(file, "has more than " + std::to_string(PuzzleDataBase::MAX_PARTS_PER_PICTURE) + " parts");
        return nullptr;
    }
    // Positions are in pixels of the source picture, PUZZLE_IMAGE_SIZE wide at any resolution, from its
    // centre.
    const float halfWidth = GameConstants::PUZZLE_IMAGE_SIZE / 2.0f;
    // The height follows the sprite's proportions. If PUZZLE_IMAGE_SIZE were 1000, a sprite of
    // 2000 by 1500 would give halves of 500 and 375, and a density of 2 pixels to a unit below.
    // The max keeps a width of zero from dividing by zero.
    const host::Vector2 halfPicture(halfWidth, halfWidth * static_cast<float>(sprite->Height()) /
                                                   static_cast<float>(std::max(sprite->Width(), 1)));
    // A picture drawn sharper holds more pixels to a unit; its patches are cut at the same density.
    const float pixelsPerUnit = static_cast<float>(sprite->Width()) / GameConstants::PUZZLE_IMAGE_SIZE;
    // Patches add to the picture they are drawn over: a 1024 by 1024 picture is 4 MB, and two
    // patches of 256 by 256 bring it to 4.5 MB.
    std::uint64_t bytes = DecodedBytes(*sprite);
    std::vector<PuzzleImagePart> imageParts;
    imageParts.reserve(parts->size());
    for (std::size_t i = 0; i < parts->size(); ++i) {
        auto part = Part((*parts)[i], i, file, halfPicture, pixelsPerUnit);
        if (!part) {
            return nullptr;
        }
        // Counted before the part is moved into the list, as the move leaves its sprite pointer
        // null.
        bytes += DecodedBytes(*part->PartSprite());
        imageParts.push_back(std::move(*part));
    }
    // The largest is kept rather than the sum: pictures of 10, 6 and 12 MB leave 12 here.
    _largestPictureBytes = std::max(_largestPictureBytes, bytes);
    // The sprite was read from this path, so it is there and a string.
    const std::string picturePath = record->find("_imageSprite")->get<std::string>();
    if (!WithinScreenBudget(file, "_imageSprite " + picturePath + " with its patches")) {
        return nullptr;
    }
    return std::make_shared<const PuzzleImageData>(
        *id, std::move(theme), std::make_shared<const host::Sprite>(sprite->WithPixelsPerUnit(pixelsPerUnit)),
        std::move(imageParts));
}

// The root record: the pictures are read only once all three modes are sound.

std::shared_ptr<const PuzzleDataBase> CatalogueReader::Read(std::string_view path) {
    const std::string rootPath(path);
    const auto root = Record(rootPath);
    if (!root) {
        return nullptr;
    }
    const std::string file = FileOf(rootPath);
    const auto pictures = root->find("_mainPuzzleData");
    if (pictures == root->end() || !pictures->is_array()) {
        Fail(file, "_mainPuzzleData must be an array of picture paths");
        return nullptr;
    }
    // Bounds the reserve and the loop below. An empty list passes and gives a catalogue without
    // pictures.
    if (pictures->size() > PuzzleDataBase::MAX_PICTURES) {
        Fail(file, "lists more than " + std::to_string(PuzzleDataBase::MAX_PICTURES) + " pictures");
        return nullptr;
    }
    // Chained so that the first unsound mode stops the rest; a value in the last one proves that
    // all three are there to be dereferenced at the end.
    auto basic = Mode(*root, "_themeBasicModeData", file);
    auto master = basic ? Mode(*root, "_themeMasterModeData", file) : std::nullopt;
    auto challange = master ? Mode(*root, "_challangeModeData", file) : std::nullopt;
    if (!challange) {
        return nullptr;
    }
    std::vector<std::shared_ptr<const PuzzleImageData>> mainPuzzleData;
    mainPuzzleData.reserve(pictures->size());
    for (const host::Json& entry : *pictures) {
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            Fail(file, "_mainPuzzleData holds " + entry.dump() + ", not a picture path");
            return nullptr;
        }
        // A path listed twice is refused as well, because its second reading meets its own id.
        auto picture = Picture(entry.get<std::string>());
        if (!picture) {
            return nullptr;
        }
        mainPuzzleData.push_back(std::move(picture));
    }
    return std::make_shared<const PuzzleDataBase>(std::move(mainPuzzleData), *basic, *master, *challange);
}

} // namespace

// The catalogue itself, and its loading, which logs the reader's one problem.

PuzzleDataBase::PuzzleDataBase(std::vector<std::shared_ptr<const PuzzleImageData>> mainPuzzleData,
                               PuzzleModeData themeBasicModeData, PuzzleModeData themeMasterModeData,
                               PuzzleModeData challangeModeData)
    : _mainPuzzleData(std::move(mainPuzzleData)), _themeBasicModeData(themeBasicModeData),
      _themeMasterModeData(themeMasterModeData), _challangeModeData(challangeModeData) {}

host::Result<std::shared_ptr<const PuzzleDataBase>> PuzzleDataBase::Load(host::ResourceStore& store,
                                                                         std::string_view path) {
    // Made afresh for each load, so ids, themes and totals start empty. The themes outlive it
    // through the pictures that share them.
    CatalogueReader reader(store);
    auto catalogue = reader.Read(path);
    if (!catalogue) {
        host::Debug::LogError("The puzzle catalogue is refused: " + reader.Problem());
        return host::Failure{reader.Problem()};
    }
    return catalogue;
}

} // namespace content
