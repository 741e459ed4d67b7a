#include "host/FramePlanner.hpp"

// Sections: slices and colours; the clip; quads and bands; what hides them; the parts drawn.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

// Slices and colours.

FramePlanner::Slices FramePlanner::Slice(int extent, int before, int after, float size) {
    if (before + after == 0) {
        // One slice, the whole sprite.
        return Slices{{0, 0, extent, extent}, {0.0f, 0.0f, 1.0f, 1.0f}};
    }
    // Borders wider than the image together shrink alike.
    const float scale = size > 0.0f ? std::min(1.0f, size / static_cast<float>(before + after)) : 0.0f;
    const float first = size > 0.0f ? static_cast<float>(before) * scale / size : 0.0f;
    const float last = size > 0.0f ? static_cast<float>(after) * scale / size : 0.0f;
    return Slices{{0, before, extent - after, extent}, {0.0f, first, 1.0f - last, 1.0f}};
}

Color FramePlanner::Tinted(Color tint, Color shade) {
    const auto level = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    const auto channel = [&](float t, float s) {
        return static_cast<float>(level(t) * level(s) / 255) / 255.0f;
    };
    return {channel(tint.r, shade.r), channel(tint.g, shade.g), channel(tint.b, shade.b),
            channel(tint.a, shade.a)};
}

// The frame and its clip.

void FramePlanner::Begin(int frameWidth, int frameHeight) {
    _frameWidth = frameWidth;
    _frameHeight = frameHeight;
    _clip = ClipState{};
    _quads.clear();
}

bool FramePlanner::EnterClip(const std::array<Vector2, 4>& corners) {
    PixelBox area = PixelBounds(corners);
    if (_clip.clipping) {
        area = area.Intersection(_clip.clip);
    }
    _clip.clipping = true;
    _clip.clip = area;
    return !area.Empty();
}

bool FramePlanner::ApplyClip(FrameQuad& quad, bool plain) const {
    if (!_clip.clipping || _clip.clip.Contains(quad.pixels)) {
        return true;
    }
    const PixelBox inside = quad.pixels.Intersection(_clip.clip);
    if (inside.Empty()) {
        return false;
    }
    // A plain upright rectangle is the same cut to the clip; anything else is drawn under it.
    if (plain && quad.upright) {
        quad.pixels = inside;
    } else {
        quad.clipped = true;
        quad.clip = _clip.clip;
    }
    return true;
}

// Quads: upright ones on whole pixels, turned or mirrored ones by their bounding box; bands of plain
// colour for a slice one pixel across; an image's glow.

PixelBox FramePlanner::PixelBounds(const std::array<Vector2, 4>& corners) const {
    float left = corners[0].x, right = corners[0].x, low = corners[0].y, high = corners[0].y;
    for (const Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        low = std::min(low, corner.y);
        high = std::max(high, corner.y);
    }
    return PixelBox{static_cast<int>(std::floor(left)),
                    static_cast<int>(std::floor(static_cast<float>(_frameHeight) - high)),
                    static_cast<int>(std::ceil(right - left)), static_cast<int>(std::ceil(high - low))};
}

FramePlanner::Point FramePlanner::ScreenPixel(Vector2 world) const {
    // The overlay counts y up from the bottom; the frame counts it down from the top.
    return Point{static_cast<int>(std::lround(world.x)),
                 static_cast<int>(std::lround(static_cast<float>(_frameHeight) - world.y))};
}

FrameQuad* FramePlanner::AddQuad(void* texture, bool opaque, const PixelBox* source,
                                 const std::array<Vector2, 4>& corners, Color color) {
    FrameQuad quad;
    quad.texture = texture;
    quad.color = color;
    if (source != nullptr) {
        quad.source = *source;
        quad.hasSource = true;
    }
    const bool upright = corners[0].x == corners[1].x && corners[1].y == corners[2].y &&
                         corners[2].x > corners[1].x && corners[1].y > corners[0].y;
    if (upright) {
        const Point topLeft = ScreenPixel(corners[1]);
        const Point bottomRight = ScreenPixel(corners[3]);
        quad.pixels = PixelBox{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        if (quad.pixels.Empty() || !ApplyClip(quad, texture == nullptr && source == nullptr)) {
            return nullptr;
        }
        quad.opaque = opaque && color.a >= 1.0f;
        return &_quads.emplace_back(quad);
    }
    const auto screen = [&](Vector2 p) { return Vector2(p.x, static_cast<float>(_frameHeight) - p.y); };
    const Vector2 bottomLeft = screen(corners[0]);
    const Vector2 topLeft = screen(corners[1]);
    const Vector2 topRight = screen(corners[2]);
    const Vector2 bottomRight = screen(corners[3]);
    const Vector2 across = topRight - topLeft;
    const Vector2 down = bottomLeft - topLeft;
    const float width = across.Magnitude();
    const float height = down.Magnitude();
    if (width < 1e-3f || height < 1e-3f) {
        return nullptr;
    }
    const Vector2 centre = (bottomLeft + topLeft + topRight + bottomRight) * 0.25f;
    quad.upright = false;
    quad.destination = Rect{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    quad.angle = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
    // With y down an upright quad has its downward edge clockwise from its top edge; the other way
    // round the object is mirrored.
    quad.mirrored = across.x * down.y - across.y * down.x < 0.0f;
    // A pixel of margin for the drawing side's own rounding of turned copies.
    const float left = std::min({bottomLeft.x, topLeft.x, topRight.x, bottomRight.x});
    const float right = std::max({bottomLeft.x, topLeft.x, topRight.x, bottomRight.x});
    const float upper = std::min({bottomLeft.y, topLeft.y, topRight.y, bottomRight.y});
    const float lower = std::max({bottomLeft.y, topLeft.y, topRight.y, bottomRight.y});
    quad.pixels = PixelBox{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(upper)) - 1,
                           static_cast<int>(std::ceil(right - left)) + 3,
                           static_cast<int>(std::ceil(lower - upper)) + 3};
    if (!ApplyClip(quad, false)) {
        return nullptr;
    }
    return &_quads.emplace_back(quad);
}

void FramePlanner::AddBands(const std::vector<std::uint32_t>& line, const FrameQuad& slice, bool rows,
                            Color color) {
    const PixelBox& pixels = slice.pixels;
    // Rows (or columns) of one colour together make one band; the line may be longer than what the
    // fill shows.
    const int length = std::min(static_cast<int>(line.size()), rows ? pixels.h : pixels.w);
    for (int start = 0, end = 0; start < length; start = end) {
        const std::uint32_t argb = line[static_cast<std::size_t>(start)];
        for (end = start + 1; end < length && line[static_cast<std::size_t>(end)] == argb; ++end) {
        }
        const auto share = [&](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
        FrameQuad band;
        band.shade = Color(share(16), share(8), share(0), share(24));
        band.color = Tinted(color, band.shade);
        if (band.shade.a <= 0.0f) {
            continue;
        }
        band.pixels = rows ? PixelBox{pixels.x, pixels.y + start, pixels.w, end - start}
                           : PixelBox{pixels.x + start, pixels.y, end - start, pixels.h};
        if (slice.clipped) {
            band.pixels = band.pixels.Intersection(slice.clip);
            if (band.pixels.Empty()) {
                continue;
            }
        }
        band.opaque = band.color.a >= 1.0f;
        _quads.push_back(band);
    }
}

void FramePlanner::AddGlow(Color glow, std::size_t before) {
    if (_quads.size() == before || glow.r + glow.g + glow.b <= 0.0f) {
        return;
    }
    // Every quad of the image again (its slices, its bands), the glow in place of the tint.
    const std::size_t after = _quads.size();
    for (std::size_t i = before; i < after; ++i) {
        FrameQuad quad = _quads[i];
        quad.color = Tinted(glow, quad.shade);
        quad.opaque = false;
        quad.additive = true;
        _quads.push_back(quad);
    }
}

// What hides quads: from the top down, what lies wholly behind an opaque upright quad or off the frame.

bool FramePlanner::OneToOne(const FrameQuad& quad) {
    return quad.texture != nullptr && quad.hasSource && quad.source.w == quad.pixels.w &&
           quad.source.h == quad.pixels.h;
}

bool FramePlanner::HideCovered() {
    const PixelBox frame = Frame();
    _occluders.clear();
    bool covered = false;
    for (auto quad = _quads.rbegin(); quad != _quads.rend(); ++quad) {
        const PixelBox visible =
            quad->pixels.Intersection(quad->clipped ? quad->clip : frame).Intersection(frame);
        quad->hidden = covered || visible.Empty() ||
                       std::any_of(_occluders.begin(), _occluders.end(),
                                   [&](const PixelBox& occluder) { return occluder.Contains(visible); });
        quad->hole = PixelBox{};
        if (quad->hidden) {
            continue;
        }
        // A quad drawn pixel for pixel leaves out the largest part an opaque quad above covers, when
        // that is worth it (a panel under a board's picture).
        quad->columns = 0;
        if (quad->upright && !quad->clipped && (quad->texture == nullptr || OneToOne(*quad))) {
            std::int64_t largest = visible.Area() / 4;
            for (const PixelBox& occluder : _occluders) {
                const PixelBox overlap = occluder.Intersection(visible);
                if (overlap.Area() > largest) {
                    largest = overlap.Area();
                    quad->hole = overlap;
                }
            }
            CoverColumns(*quad, visible, largest);
        }
        if (!quad->upright || !quad->opaque) {
            continue;
        }
        _occluders.push_back(visible);
        covered = visible == frame;
    }
    return covered;
}

void FramePlanner::CoverColumns(FrameQuad& quad, const PixelBox& visible, std::int64_t hole) {
    // The spans across the quad that opaque quads above cover from its top to its bottom, merged.
    _spans.clear();
    for (const PixelBox& occluder : _occluders) {
        const int left = std::max(occluder.x, visible.x);
        const int right = std::min(occluder.Right(), visible.Right());
        if (left < right && occluder.y <= visible.y && occluder.Bottom() >= visible.Bottom()) {
            _spans.emplace_back(left, right);
        }
    }
    if (_spans.size() < 2) {
        return;
    }
    std::sort(_spans.begin(), _spans.end());
    std::array<std::pair<int, int>, FrameQuad::MAX_COLUMNS> merged{};
    int count = 0;
    std::int64_t width = 0;
    for (const auto& [left, right] : _spans) {
        if (count > 0 && left <= merged[static_cast<std::size_t>(count - 1)].second) {
            auto& last = merged[static_cast<std::size_t>(count - 1)];
            width += std::max(0, right - last.second);
            last.second = std::max(last.second, right);
            continue;
        }
        if (count == FrameQuad::MAX_COLUMNS) {
            return;
        }
        merged[static_cast<std::size_t>(count++)] = {left, right};
        width += right - left;
    }
    if (width * visible.h > hole) {
        quad.covered = merged;
        quad.columns = count;
        quad.hole = PixelBox{};
    }
}

// The parts drawn of a shown quad.

FramePlanner::Parts FramePlanner::PartsOf(const FrameQuad& quad) const {
    Parts parts;
    PixelBox visible = quad.pixels.Intersection(Frame());
    if (quad.clipped) {
        visible = visible.Intersection(quad.clip);
    }
    if (visible.Empty()) {
        return parts;
    }
    const auto add = [&](const PixelBox& box) {
        if (!box.Empty()) {
            parts.boxes[static_cast<std::size_t>(parts.count++)] = box;
        }
    };
    if (quad.columns > 0) {
        // What lies between the covered spans, and beside them.
        int left = visible.x;
        for (int i = 0; i <= quad.columns; ++i) {
            const int right =
                i < quad.columns ? quad.covered[static_cast<std::size_t>(i)].first : visible.Right();
            add(PixelBox{left, visible.y, right - left, visible.h});
            if (i < quad.columns) {
                left = quad.covered[static_cast<std::size_t>(i)].second;
            }
        }
        return parts;
    }
    const PixelBox& hole = quad.hole;
    if (hole.Empty()) {
        add(visible);
        return parts;
    }
    // The bands around the hole: above and below across the whole width, then left and right of it.
    add({visible.x, visible.y, visible.w, hole.y - visible.y});
    add({visible.x, hole.Bottom(), visible.w, visible.Bottom() - hole.Bottom()});
    add({visible.x, hole.y, hole.x - visible.x, hole.h});
    add({hole.Right(), hole.y, visible.Right() - hole.Right(), hole.h});
    return parts;
}

PixelBox FramePlanner::Piece(const FrameQuad& quad, const PixelBox& part) {
    return PixelBox{quad.source.x + part.x - quad.pixels.x, quad.source.y + part.y - quad.pixels.y, part.w,
                    part.h};
}

} // namespace host
