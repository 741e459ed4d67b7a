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

// The picture's pixel grid, row by row, `density` pixels to a unit.
struct Grid {
    int width = 0;
    int height = 0;
    int density = 1;

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    bool OnEdge(const Region& r) const {
        return r.left == 0 || r.top == 0 || r.right == width - 1 || r.bottom == height - 1;
    }
};

// The connected regions of a mask, each pixel labelled with the region it belongs to (-1 outside
// every region), and the regions merged into one another, each pointing at the region it joined.
struct Labelling {
    std::vector<int> label;
    std::vector<Region> regions;
    std::vector<int> parent;

    int Root(int i) {
        while (parent[i] != i) {
            parent[i] = parent[parent[i]];
            i = parent[i];
        }
        return i;
    }
};

bool Near(const Region& a, const Region& b, int gap) {
    return a.left - gap <= b.right && b.left - gap <= a.right && a.top - gap <= b.bottom &&
           b.top - gap <= a.bottom;
}

std::string Place(const Region& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + ")";
}

std::vector<char> ChangedPixels(const Grid& grid, const Image& original, const Image& modified) {
    std::vector<char> changed(static_cast<std::size_t>(grid.width) * grid.height, 0);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            changed[grid.Index(x, y)] =
                Image::Difference(original.At(x, y), modified.At(x, y)) > PartMeasure::THRESHOLD;
        }
    }
    return changed;
}

// One pass of the dilation: a pixel is set when one within DILATION units of (dx, dy) is.
std::vector<char> Widen(const Grid& grid, const std::vector<char>& in, int dx, int dy) {
    std::vector<char> out(in.size(), 0);
    const int reach = PartAuthor::DILATION * grid.density;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            for (int d = -reach; d <= reach && !out[grid.Index(x, y)]; ++d) {
                const int sx = x + d * dx;
                const int sy = y + d * dy;
                out[grid.Index(x, y)] = grid.Contains(sx, sy) && in[grid.Index(sx, sy)];
            }
        }
    }
    return out;
}

// Connected regions of the widened mask, labelled in reading order; no region is merged yet.
Labelling LabelRegions(const Grid& grid, const std::vector<char>& mask) {
    Labelling labelling;
    labelling.label.assign(mask.size(), -1);
    std::vector<int>& label = labelling.label;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (!mask[grid.Index(x, y)] || label[grid.Index(x, y)] >= 0) {
                continue;
            }
            const int id = static_cast<int>(labelling.regions.size());
            Region region{x, y, x, y};
            label[grid.Index(x, y)] = id;
            stack.assign(1, {x, y});
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                region.left = std::min(region.left, cx);
                region.right = std::max(region.right, cx);
                region.top = std::min(region.top, cy);
                region.bottom = std::max(region.bottom, cy);
                for (int ny = cy - 1; ny <= cy + 1; ++ny) {
                    for (int nx = cx - 1; nx <= cx + 1; ++nx) {
                        if (grid.Contains(nx, ny) && mask[grid.Index(nx, ny)] &&
                            label[grid.Index(nx, ny)] < 0) {
                            label[grid.Index(nx, ny)] = id;
                            stack.emplace_back(nx, ny);
                        }
                    }
                }
            }
            labelling.regions.push_back(region);
        }
    }
    labelling.parent.resize(labelling.regions.size());
    std::iota(labelling.parent.begin(), labelling.parent.end(), 0);
    return labelling;
}

// Regions that nearly touch are one change; merge until nothing moves. A merged region joins the
// earlier one, whose bounds grow to cover both.
void MergeNearRegions(Labelling& labelling, int gap) {
    std::vector<Region>& regions = labelling.regions;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < regions.size(); ++a) {
            for (std::size_t b = a + 1; b < regions.size(); ++b) {
                int ra = labelling.Root(static_cast<int>(a));
                int rb = labelling.Root(static_cast<int>(b));
                if (ra == rb || !Near(regions[ra], regions[rb], gap)) {
                    continue;
                }
                if (rb < ra) {
                    std::swap(ra, rb);
                }
                labelling.parent[rb] = ra;
                Region& into = regions[ra];
                into.left = std::min(into.left, regions[rb].left);
                into.top = std::min(into.top, regions[rb].top);
                into.right = std::max(into.right, regions[rb].right);
                into.bottom = std::max(into.bottom, regions[rb].bottom);
                merged = true;
            }
        }
    }
}

// The part of the merged region `r`, cut as a square patch and measured. Where the patch shows less
// than the picture, `authored` takes the modified copy's pixels there. Refused, naming the place, when
// the change touches the edge or is too faint or too small to find.
host::Result<AuthoredPart> CutPart(const Grid& grid, Labelling& labelling, int r, const Image& original,
                                   const Image& modified, AuthoredPicture& authored,
                                   const std::string& name) {
    const Region& region = labelling.regions[r];
    if (grid.OnEdge(region)) {
        return host::Failure{name + ": a change touches the picture's edge at " + Place(region)};
    }
    const int w = region.right - region.left + 1;
    const int h = region.bottom - region.top + 1;
    const int side = std::max(w, h);
    AuthoredPart part;
    part.left = region.left - (side - w) / 2;
    part.top = region.top - (side - h) / 2;
    // A square around a long change near the edge would reach past the picture, over the board.
    if (part.left < 0 || part.top < 0 || part.left + side > grid.width || part.top + side > grid.height) {
        return host::Failure{name + ": part " + std::to_string(authored.parts.size()) + ", the change at " +
                             Place(region) + ", needs a patch that leaves the picture"};
    }
    const auto inside = [&](int px, int py) {
        const int owner = labelling.label[grid.Index(px, py)];
        return owner >= 0 && labelling.Root(owner) == r;
    };
    // The patch is cut from `from`; the colour is kept under transparent pixels too, so that a
    // scaled patch has no dark seam.
    const auto cut = [&](const Image& from) {
        Image sprite(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int px = part.left + x;
                const int py = part.top + y;
                if (grid.Contains(px, py)) {
                    std::copy(from.At(px, py), from.At(px, py) + 3, sprite.At(x, y));
                    sprite.At(x, y)[3] = inside(px, py) ? 255 : 0;
                }
            }
        }
        return sprite;
    };
    part.sprite = cut(modified);
    part.measure = PartMeasure::Of(original, part.sprite, part.left, part.top, grid.density);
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
        part.measure = PartMeasure::Of(authored.picture, part.sprite, part.left, part.top, grid.density);
    }
    if (part.measure.ChangedPixels() < PartAuthor::MIN_CHANGED_PIXELS) {
        return host::Failure{name + ": the change at " + Place(region) + " is too faint to find (" +
                             std::to_string(part.measure.ChangedPixels()) + " changed pixels)"};
    }
    if (part.measure.Across() < PartMeasure::MIN_ACROSS) {
        return host::Failure{name + ": the change at " + Place(region) + " is too small to find (" +
                             std::to_string(part.measure.Across()) + " pixels across, at least " +
                             std::to_string(PartMeasure::MIN_ACROSS) + " needed)"};
    }
    if (!part.measure.PlainlyVisible(part.measure.Difficulty())) {
        return host::Failure{name + ": part " + std::to_string(authored.parts.size()) + ", the change at " +
                             Place(region) + ", is too faint to see plainly (" +
                             part.measure.VisibilityText(part.measure.Difficulty()) + ")"};
    }
    part.x = (part.left + side * 0.5 - grid.width * 0.5) / grid.density;
    part.y = (grid.height * 0.5 - (part.top + side * 0.5)) / grid.density;
    part.difficulty = part.measure.Difficulty();
    return part;
}

// Whether no two parts' touch circles meet; the refusal names the first two that do.
host::Result<void> TouchAreasApart(const std::vector<AuthoredPart>& parts, int density,
                                   const std::string& name) {
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            if (PartAuthor::TouchAreasMeet(parts[a].x, parts[a].y, parts[a].sprite.Width() / double(density),
                                           parts[b].x, parts[b].y,
                                           parts[b].sprite.Width() / double(density))) {
                return host::Failure{name + ": the changes at (" + std::to_string(parts[a].left) + ", " +
                                     std::to_string(parts[a].top) + ") and (" +
                                     std::to_string(parts[b].left) + ", " + std::to_string(parts[b].top) +
                                     ") overlap (their touch areas meet)"};
            }
        }
    }
    return {};
}

} // namespace

host::Result<Image> PartAuthor::LoadPicture(const std::filesystem::path& path) {
    host::Result<Image> loaded = Image::Load(path);
    if (!loaded) {
        return host::Failure{path.string() + ": cannot be decoded (" + loaded.Error().message + ")"};
    }
    const Image& image = loaded.Value();
    if (image.Width() != PICTURE_PIXELS || image.Height() != PICTURE_PIXELS) {
        return host::Failure{path.string() + ": must be " + std::to_string(PICTURE_PIXELS) + "x" +
                             std::to_string(PICTURE_PIXELS) + ", is " + std::to_string(image.Width()) + "x" +
                             std::to_string(image.Height())};
    }
    // A see-through pixel would show the board behind the picture, and its colour means nothing.
    if (!image.Opaque()) {
        return host::Failure{path.string() + ": has transparent pixels; pictures must be opaque"};
    }
    return loaded;
}

bool PartAuthor::TouchAreasMeet(double x1, double y1, double width1, double x2, double y2, double width2) {
    const double reach = width1 * 0.5 + TOUCH_OFFSET + width2 * 0.5 + TOUCH_OFFSET;
    return std::hypot(x1 - x2, y1 - y2) <= reach;
}

host::Result<AuthoredPicture> PartAuthor::Cut(const Image& original, const Image& modified,
                                              const std::string& name, int density) {
    const int width = original.Width();
    const int height = original.Height();
    if (modified.Width() != width || modified.Height() != height) {
        return host::Failure{name + ": the modified copy is " + std::to_string(modified.Width()) + "x" +
                             std::to_string(modified.Height()) + ", the picture " + std::to_string(width) +
                             "x" + std::to_string(height)};
    }
    const Grid grid{width, height, density};
    const std::vector<char> changed = ChangedPixels(grid, original, modified);
    // Square dilation, done as a horizontal then a vertical pass.
    const std::vector<char> mask = Widen(grid, Widen(grid, changed, 1, 0), 0, 1);
    Labelling labelling = LabelRegions(grid, mask);
    MergeNearRegions(labelling, MERGE_GAP * density);

    AuthoredPicture authored{original, false, {}};
    for (std::size_t r = 0; r < labelling.regions.size(); ++r) {
        if (labelling.Root(static_cast<int>(r)) != static_cast<int>(r)) {
            continue;
        }
        host::Result<AuthoredPart> part =
            CutPart(grid, labelling, static_cast<int>(r), original, modified, authored, name);
        if (!part) {
            return part.Error();
        }
        authored.parts.push_back(std::move(*part));
    }
    if (host::Result<void> apart = TouchAreasApart(authored.parts, density, name); !apart) {
        return apart.Error();
    }
    return authored;
}

} // namespace author
