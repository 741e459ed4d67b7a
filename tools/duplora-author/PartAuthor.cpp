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

content::ImageDifficulty PartAuthor::Rate(int changedPixels, double contrast) {
    // The side of the change in pixels times its strength: what the eye picks up first.
    const double visibility = std::sqrt(static_cast<double>(changedPixels)) * contrast / 100.0;
    if (visibility >= 55.0 && contrast >= 60.0) {
        return content::ImageDifficulty::EASY;
    }
    if (visibility < 16.0 || contrast < 30.0) {
        return content::ImageDifficulty::HARD;
    }
    return content::ImageDifficulty::NORMAL;
}

bool PartAuthor::TouchAreasMeet(double x1, double y1, double width1, double x2, double y2, double width2) {
    const double reach = width1 * 0.5 + TOUCH_OFFSET + width2 * 0.5 + TOUCH_OFFSET;
    return std::hypot(x1 - x2, y1 - y2) <= reach;
}

std::vector<AuthoredPart> PartAuthor::Cut(const Image& original, const Image& modified,
                                          const std::string& name, std::string& error) {
    const int width = original.Width();
    const int height = original.Height();
    if (modified.Width() != width || modified.Height() != height) {
        error = name + ": the modified copy is " + std::to_string(modified.Width()) + "x" +
                std::to_string(modified.Height()) + ", the picture " + std::to_string(width) + "x" +
                std::to_string(height);
        return {};
    }
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };

    std::vector<int> strength(static_cast<std::size_t>(width) * height, 0);
    std::vector<char> changed(strength.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            strength[index(x, y)] = Image::Difference(original.At(x, y), modified.At(x, y));
            changed[index(x, y)] = strength[index(x, y)] > THRESHOLD;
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

    std::vector<AuthoredPart> parts;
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
        part.sprite = Image(side, side);
        long long strengthSum = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int px = part.left + x;
                const int py = part.top + y;
                if (px < 0 || px >= width || py < 0 || py >= height) {
                    continue;
                }
                std::uint8_t* target = part.sprite.At(x, y);
                const std::uint8_t* source = modified.At(px, py);
                // The colour is kept under transparent pixels too, so that a scaled patch has no dark seam.
                std::copy(source, source + 3, target);
                const int owner = label[index(px, py)];
                const bool inside = owner >= 0 && Find(parent, owner) == static_cast<int>(r);
                target[3] = inside ? 255 : 0;
                if (inside && changed[index(px, py)]) {
                    ++part.changedPixels;
                    strengthSum += strength[index(px, py)];
                }
            }
        }
        if (part.changedPixels < MIN_CHANGED_PIXELS) {
            error = name + ": the change at " + Place(region) + " is too faint to find (" +
                    std::to_string(part.changedPixels) + " changed pixels)";
            return {};
        }
        part.contrast = part.changedPixels > 0 ? static_cast<double>(strengthSum) / part.changedPixels : 0.0;
        part.x = part.left + side * 0.5 - width * 0.5;
        part.y = height * 0.5 - (part.top + side * 0.5);
        part.difficulty = Rate(part.changedPixels, part.contrast);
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
    return parts;
}

} // namespace author
