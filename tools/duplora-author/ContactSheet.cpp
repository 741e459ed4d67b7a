/*
 * Lays a pack out as one PNG by following its JSON records. Write reads the root record and passes
 * each picture path to ReadPicture, which returns the picture, a second copy with the patches
 * blended on, and where each patch lies. Write shrinks both copies at once, scales the patch
 * squares to match and notes a grid cell for the picture. The sheet's height depends on the last
 * row used, so drawing waits until every picture has been read. The first record or image that
 * cannot be read ends the run with a Failure, before anything is saved.
 */
#include "ContactSheet.hpp"

#include "Image.hpp"
#include "PackLayout.hpp"
#include "PartAuthor.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace author {

namespace {

constexpr int GAP = 8;       // between the two copies of a picture
constexpr int PAIR_GAP = 32; // between pictures, and around the sheet
constexpr int OUTLINE = 2;   // pixels of a patch's outline on the sheet
constexpr std::uint8_t SHEET = 48;
const std::uint8_t DIFFICULTY_COLOURS[3][3] = {{40, 200, 90}, {255, 176, 0}, {230, 40, 40}};

// A patch's square, measured from the top left of its picture: in the picture's own pixels when
// ReadPicture makes it, in sheet pixels once Write has scaled it.
struct Outline {
    int left = 0;
    int top = 0;
    int side = 0;
    int difficulty = 0;
};

struct Picture {
    std::string theme;
    Image original;
    Image modified;
    std::vector<Outline> outlines;
};

host::Result<nlohmann::json> ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad text gives a discarded value instead of a throw. Only an object
    // passes, because the callers go on to use value(), which throws on other kinds of JSON.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || json.is_discarded() || !json.is_object()) {
        return host::Failure{file.string() + ": not a readable JSON object"};
    }
    return json;
}

// The picture shrunk to `size` pixels square, each sheet pixel the mean of the pixels it covers.
Image Shrunk(const Image& image, int size) {
    Image small(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int x0 = x * image.Width() / size;
            // The max keeps at least one source pixel in the span when the picture is smaller than
            // the copy. From 1024 pixels down to 256, x = 1 covers pixels 4 to 7; from 100 pixels,
            // x = 1 gives 0 to 0, widened to take in pixel 0.
            const int x1 = std::max(x0 + 1, (x + 1) * image.Width() / size);
            const int y0 = y * image.Height() / size;
            const int y1 = std::max(y0 + 1, (y + 1) * image.Height() / size);
            int sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += image.At(sx, sy)[c];
                    }
                }
            }
            const int count = (x1 - x0) * (y1 - y0);
            for (int c = 0; c < 3; ++c) {
                small.At(x, y)[c] = static_cast<std::uint8_t>(sum[c] / count);
            }
            small.At(x, y)[3] = 255;
        }
    }
    return small;
}

// Clips to the sheet, so a rectangle may hang over an edge; one with no width or height draws
// nothing.
void Fill(Image& sheet, int left, int top, int width, int height, const std::uint8_t* colour) {
    for (int y = std::max(top, 0); y < std::min(top + height, sheet.Height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, sheet.Width()); ++x) {
            std::copy(colour, colour + 3, sheet.At(x, y));
            sheet.At(x, y)[3] = 255;
        }
    }
}

void Place(Image& sheet, const Image& copy, const std::vector<Outline>& outlines, int left, int top) {
    // The copy has to go first: Shrunk makes it fully opaque, so it would cover outlines drawn
    // before it.
    sheet.Blend(copy, left, top);
    for (const Outline& o : outlines) {
        const int x = left + o.left;
        const int y = top + o.top;
        const int side = o.side;
        // Clamped because it indexes a table of three rows: a 7 in a record is drawn in the colour
        // of 2.
        const std::uint8_t* colour = DIFFICULTY_COLOURS[std::clamp(o.difficulty, 0, 2)];
        Fill(sheet, x, y, side, OUTLINE, colour);
        Fill(sheet, x, y + side - OUTLINE, side, OUTLINE, colour);
        Fill(sheet, x, y, OUTLINE, side, colour);
        Fill(sheet, x + side - OUTLINE, y, OUTLINE, side, colour);
    }
}

host::Result<Picture> ReadPicture(const std::filesystem::path& pack, const std::string& path) {
    const host::Result<nlohmann::json> read = ReadJson(PackLayout::Record(pack, path));
    if (!read) {
        return read.Error();
    }
    const nlohmann::json& record = *read;
    const host::Result<nlohmann::json> theme =
        ReadJson(PackLayout::Record(pack, record.value("_puzzleThemeData", "")));
    if (!theme) {
        return theme.Error();
    }
    Picture picture;
    picture.theme = theme->value("_themeName", "");
    const auto pictureFile = PackLayout::Sprite(pack, record.value("_imageSprite", ""));
    host::Result<Image> original = Image::Load(pictureFile);
    if (!original) {
        return host::Failure{pictureFile.string() + ": " + original.Error().message};
    }
    picture.original = std::move(original).Value();
    picture.modified = picture.original;
    // Pixels per unit of the records' coordinates, taken from the width alone, so the picture is
    // treated as square.
    const double density = static_cast<double>(picture.original.Width()) / PartAuthor::PICTURE_SIZE;
    for (const nlohmann::json& part : record.value("_puzzleImageParts", nlohmann::json::array())) {
        const auto patchFile = PackLayout::Sprite(pack, part.value("_partSprite", ""));
        const host::Result<Image> loaded = Image::Load(patchFile);
        if (!loaded) {
            return host::Failure{patchFile.string() + ": " + loaded.Error().message};
        }
        if (!part.contains("_position")) {
            return host::Failure{patchFile.string() + ": its part has no _position"};
        }
        const Image& patch = loaded.Value();
        const double x = part["_position"][0].get<double>();
        const double y = part["_position"][1].get<double>();
        // _position is the patch's centre measured from the picture's centre, with y pointing up,
        // while pixels count from the top left. At x = 0 on a picture 1024 pixels wide, a patch
        // 100 wide gets left = 512 - 50 = 462.
        const int left = static_cast<int>(
            std::lround((x + PartAuthor::PICTURE_SIZE * 0.5) * density - patch.Width() * 0.5));
        const int top = static_cast<int>(
            std::lround((PartAuthor::PICTURE_SIZE * 0.5 - y) * density - patch.Height() * 0.5));
        picture.modified.Blend(patch, left, top);
        picture.outlines.push_back({left, top, patch.Width(), part.value("_imageDifficulty", 0)});
    }
    return picture;
}

} // namespace

host::Result<void> ContactSheet::Write(const std::filesystem::path& pack, const std::filesystem::path& out) {
    const std::filesystem::path rootFile = PackLayout::Record(pack, PackLayout::ROOT);
    const host::Result<nlohmann::json> root = ReadJson(rootFile);
    if (!root) {
        return root.Error();
    }
    // Where each picture goes: a theme starts a row of its own.
    std::vector<std::pair<int, int>> cells;
    int row = -1;
    // Starting with a full row makes the first picture open row 0, even if its theme name is empty
    // like the initial theme.
    int column = PAIRS_PER_ROW;
    std::string theme;
    std::vector<Picture> pictures;
    for (const nlohmann::json& entry : root->value("_mainPuzzleData", nlohmann::json::array())) {
        if (!entry.is_string()) {
            return host::Failure{rootFile.string() + ": a picture of _mainPuzzleData is not a record path"};
        }
        const host::Result<Picture> read = ReadPicture(pack, entry.get<std::string>());
        if (!read) {
            return read.Error();
        }
        const Picture& picture = *read;
        if (column == PAIRS_PER_ROW || picture.theme != theme) {
            ++row;
            column = 0;
            theme = picture.theme;
        }
        // cells and pictures grow together, so index i means the same picture in both.
        cells.emplace_back(column++, row);
        // Only the shrunk copies are kept, so that a pack of hundreds of pictures fits in memory.
        const double scale = static_cast<double>(COPY_SIZE) / picture.original.Width();
        Picture kept{
            picture.theme, Shrunk(picture.original, COPY_SIZE), Shrunk(picture.modified, COPY_SIZE), {}};
        for (Outline o : picture.outlines) {
            // At a scale of 0.25, a patch at 462 with side 101 lands at 115 with side 26. Rounding
            // the side up keeps a tiny patch from shrinking to nothing.
            o.left = static_cast<int>(std::floor(o.left * scale));
            o.top = static_cast<int>(std::floor(o.top * scale));
            o.side = static_cast<int>(std::ceil(o.side * scale));
            kept.outlines.push_back(o);
        }
        pictures.push_back(std::move(kept));
    }
    const int pairWidth = COPY_SIZE * 2 + GAP;
    const int width = PAIR_GAP + PAIRS_PER_ROW * (pairWidth + PAIR_GAP);
    // row is the index of the last row, still -1 for an empty catalogue, which leaves a bare strip
    // PAIR_GAP high. Two rows make 32 + 2 * (256 + 32) = 608 pixels.
    const int height = PAIR_GAP + (row + 1) * (COPY_SIZE + PAIR_GAP);
    Image sheet(width, height);
    const std::uint8_t background[3] = {SHEET, SHEET, SHEET};
    Fill(sheet, 0, 0, width, height, background);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int left = PAIR_GAP + cells[i].first * (pairWidth + PAIR_GAP);
        const int top = PAIR_GAP + cells[i].second * (COPY_SIZE + PAIR_GAP);
        Place(sheet, pictures[i].original, pictures[i].outlines, left, top);
        Place(sheet, pictures[i].modified, pictures[i].outlines, left + COPY_SIZE + GAP, top);
    }
    if (!sheet.Save(out)) {
        return host::Failure{out.string() + ": cannot be written"};
    }
    return {};
}

} // namespace author
