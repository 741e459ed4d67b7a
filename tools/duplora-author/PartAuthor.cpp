#include "PartAuthor.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace author {

namespace {

struct Region {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

bool Near(const Region& a, const Region& b, int gap) {
    return a.left - gap <= b.right && b.left - gap <= a.right && a.top - gap <= b.bottom &&
           b.top - gap <= a.bottom;
}

int Find(std::vector<int>& parent, int i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

std::string Place(const Region& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + ")";
}

} // namespace

std::optional<Image> PartAuthor::LoadPicture(const std::filesystem::path& path, std::string& error) {
    std::string reason;
    Image image = Image::Load(path, reason);
    if (image.Empty()) {
        error = path.string() + ": cannot be decoded (" + reason + ")";
        return std::nullopt;
    }
    if (image.Width() != PICTURE_SIZE || image.Height() != PICTURE_SIZE) {
        error = path.string() + ": must be " + std::to_string(PICTURE_SIZE) + "x" +
                std::to_string(PICTURE_SIZE) + ", is " + std::to_string(image.Width()) + "x" +
                std::to_string(image.Height());
        return std::nullopt;
    }
    // A see-through pixel would show the board behind the picture, and its colour means nothing.
    if (!image.Opaque()) {
        error = path.string() + ": has transparent pixels; pictures must be opaque";
        return std::nullopt;
    }
    return image;
}

bool PartAuthor::TouchAreasMeet(double x1, double y1, double width1, double x2, double y2, double width2) {
    const double reach = width1 * 0.5 + TOUCH_OFFSET + width2 * 0.5 + TOUCH_OFFSET;
    return std::hypot(x1 - x2, y1 - y2) <= reach;
}

AuthoredPicture PartAuthor::Cut(const Image& original, const Image& modified, const std::string& name,
                                std::string& error) {
    const int width = original.Width();
    const int height = original.Height();
    if (modified.Width() != width || modified.Height() != height) {
        error = name + ": the modified copy is " + std::to_string(modified.Width()) + "x" +
                std::to_string(modified.Height()) + ", the picture " + std::to_string(width) + "x" +
                std::to_string(height);
        return {};
    }
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };

    std::vector<char> changed(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            changed[index(x, y)] =
                Image::Difference(original.At(x, y), modified.At(x, y)) > PartMeasure::THRESHOLD;
        }
    }
    // Square dilation, done as a horizontal then a vertical pass.
    std::vector<char> across(changed.size(), 0);
    std::vector<char> mask(changed.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int d = -DILATION; d <= DILATION && !across[index(x, y)]; ++d) {
                const int sx = x + d;
                across[index(x, y)] = sx >= 0 && sx < width && changed[index(sx, y)];
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int d = -DILATION; d <= DILATION && !mask[index(x, y)]; ++d) {
                const int sy = y + d;
                mask[index(x, y)] = sy >= 0 && sy < height && across[index(x, sy)];
            }
        }
    }

    // Connected regions of the widened mask, labelled in reading order.
    std::vector<int> label(changed.size(), -1);
    std::vector<Region> regions;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!mask[index(x, y)] || label[index(x, y)] >= 0) {
                continue;
            }
            const int id = static_cast<int>(regions.size());
            Region region{x, y, x, y};
            label[index(x, y)] = id;
            stack.assign(1, {x, y});
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                region.left = std::min(region.left, cx);
                region.right = std::max(region.right, cx);
                region.top = std::min(region.top, cy);
                region.bottom = std::max(region.bottom, cy);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = cx + dx;
                        const int ny = cy + dy;
                        if (nx >= 0 && nx < width && ny >= 0 && ny < height && mask[index(nx, ny)] &&
                            label[index(nx, ny)] < 0) {
                            label[index(nx, ny)] = id;
                            stack.emplace_back(nx, ny);
                        }
                    }
                }
            }
            regions.push_back(region);
        }
    }

    // Regions that nearly touch are one change; merge until nothing moves.
    std::vector<int> parent(regions.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < regions.size(); ++a) {
            for (std::size_t b = a + 1; b < regions.size(); ++b) {
                int ra = Find(parent, static_cast<int>(a));
                int rb = Find(parent, static_cast<int>(b));
                if (ra == rb || !Near(regions[ra], regions[rb], MERGE_GAP)) {
                    continue;
                }
                if (rb < ra) {
                    std::swap(ra, rb);
                }
                parent[rb] = ra;
                Region& into = regions[ra];
                into.left = std::min(into.left, regions[rb].left);
                into.top = std::min(into.top, regions[rb].top);
                into.right = std::max(into.right, regions[rb].right);
                into.bottom = std::max(into.bottom, regions[rb].bottom);
                merged = true;
            }
        }
    }

    AuthoredPicture authored{original, false, {}};
    std::vector<AuthoredPart>& parts = authored.parts;
    for (std::size_t r = 0; r < regions.size(); ++r) {
        if (Find(parent, static_cast<int>(r)) != static_cast<int>(r)) {
            continue;
        }
        const Region& region = regions[r];
        if (region.left == 0 || region.top == 0 || region.right == width - 1 || region.bottom == height - 1) {
            error = name + ": a change touches the picture's edge at " + Place(region);
            return {};
        }
        const int w = region.right - region.left + 1;
        const int h = region.bottom - region.top + 1;
        const int side = std::max(w, h);
        AuthoredPart part;
        part.left = region.left - (side - w) / 2;
        part.top = region.top - (side - h) / 2;
        const auto inside = [&](int px, int py) {
            const int owner = label[index(px, py)];
            return owner >= 0 && Find(parent, owner) == static_cast<int>(r);
        };
        // The patch is cut from `from`; the colour is kept under transparent pixels too, so that a
        // scaled patch has no dark seam.
        const auto cut = [&](const Image& from) {
            Image sprite(side, side);
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const int px = part.left + x;
                    const int py = part.top + y;
                    if (px >= 0 && px < width && py >= 0 && py < height) {
                        std::copy(from.At(px, py), from.At(px, py) + 3, sprite.At(x, y));
                        sprite.At(x, y)[3] = inside(px, py) ? 255 : 0;
                    }
                }
            }
            return sprite;
        };
        part.sprite = cut(modified);
        part.measure = PartMeasure::Of(original, part.sprite, part.left, part.top);
        if (part.measure.PatchShowsLess()) {
            // The modified copy lost something here: the picture takes the emptier side and the patch
            // the side that shows the object, so a found ring circles the thing that differs.
            part.flipped = authored.flipped = true;
            part.sprite = cut(original);
            for (int py = region.top; py <= region.bottom; ++py) {
                for (int px = region.left; px <= region.right; ++px) {
                    if (inside(px, py)) {
                        std::copy(modified.At(px, py), modified.At(px, py) + 4, authored.picture.At(px, py));
                    }
                }
            }
            part.measure = PartMeasure::Of(authored.picture, part.sprite, part.left, part.top);
        }
        if (part.measure.ChangedPixels() < MIN_CHANGED_PIXELS) {
            error = name + ": the change at " + Place(region) + " is too faint to find (" +
                    std::to_string(part.measure.ChangedPixels()) + " changed pixels)";
            return {};
        }
        if (part.measure.Across() < PartMeasure::MIN_ACROSS) {
            error = name + ": the change at " + Place(region) + " is too small to find (" +
                    std::to_string(part.measure.Across()) + " pixels across, at least " +
                    std::to_string(PartMeasure::MIN_ACROSS) + " needed)";
            return {};
        }
        part.x = part.left + side * 0.5 - width * 0.5;
        part.y = height * 0.5 - (part.top + side * 0.5);
        part.difficulty = part.measure.Difficulty();
        parts.push_back(std::move(part));
    }

    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            if (TouchAreasMeet(parts[a].x, parts[a].y, parts[a].sprite.Width(), parts[b].x, parts[b].y,
                               parts[b].sprite.Width())) {
                error = name + ": the changes at (" + std::to_string(parts[a].left) + ", " +
                        std::to_string(parts[a].top) + ") and (" + std::to_string(parts[b].left) + ", " +
                        std::to_string(parts[b].top) + ") overlap (their touch areas meet)";
                return {};
            }
        }
    }
    return authored;
}

} // namespace author
