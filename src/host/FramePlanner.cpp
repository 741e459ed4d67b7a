#include "host/FramePlanner.hpp"

// Sections: slices and colours; the clip; quads and bands; what hides them; the parts drawn; what
// changed since the last frame.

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
    std::swap(_quads, _previous);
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

// What changed since the last frame: the quads of both frames walked side by side, a few quads added or
// taken away skipped over, and the boxes where they differ merged.

namespace {

// Whether two quads draw the same pixels over the same ones below.
bool SameDrawing(const FrameQuad& a, const FrameQuad& b) {
    return a.texture == b.texture && a.hasSource == b.hasSource && (!a.hasSource || a.source == b.source) &&
           a.upright == b.upright && a.pixels == b.pixels &&
           (a.upright ||
            (a.destination == b.destination && a.angle == b.angle && a.mirrored == b.mirrored)) &&
           a.color == b.color && a.opaque == b.opaque && a.additive == b.additive && a.clipped == b.clipped &&
           (!a.clipped || a.clip == b.clip);
}

// How far ahead the walk looks for a quad again after some were added or taken away.
constexpr std::size_t LOOK_AHEAD = 16;
// Boxes this many pixels apart or closer are drawn as one.
constexpr int NEAR = 16;
// Changes over this share of the frame redraw it whole.
constexpr std::int64_t WHOLE_SHARE_PERCENT = 70;

bool DrawnWhole(const FrameQuad& quad) {
    return !quad.upright || (quad.texture != nullptr && !FramePlanner::OneToOne(quad));
}

} // namespace

PixelBox FramePlanner::Shown(const FrameQuad& quad) const {
    const PixelBox inside = quad.pixels.Intersection(Frame());
    return quad.clipped ? inside.Intersection(quad.clip) : inside;
}

const std::vector<PixelBox>& FramePlanner::Changes(bool whole) {
    _changes.clear();
    const bool resized = _frameWidth != _previousWidth || _frameHeight != _previousHeight;
    _previousWidth = _frameWidth;
    _previousHeight = _frameHeight;
    if (whole || resized) {
        _changes.push_back(Frame());
        return _changes;
    }
    // A quad hidden is wholly behind an opaque one (or off the frame): whatever it does changes nothing
    // unless that one changes too, which is a change of its own that covers it.
    const auto change = [&](const FrameQuad& quad) {
        if (quad.hidden) {
            return;
        }
        const PixelBox shown = Shown(quad);
        if (!shown.Empty()) {
            _changes.push_back(shown);
        }
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < _previous.size() && j < _quads.size()) {
        if (SameDrawing(_previous[i], _quads[j])) {
            ++i;
            ++j;
            continue;
        }
        // Quads taken away: the next one drawn now comes a little later in the last frame.
        std::size_t skip = 1;
        while (skip <= LOOK_AHEAD && i + skip < _previous.size() &&
               !SameDrawing(_previous[i + skip], _quads[j])) {
            ++skip;
        }
        if (skip <= LOOK_AHEAD && i + skip < _previous.size()) {
            for (; skip > 0; --skip) {
                change(_previous[i++]);
            }
            continue;
        }
        // Quads added: the next one of the last frame comes a little later now.
        skip = 1;
        while (skip <= LOOK_AHEAD && j + skip < _quads.size() &&
               !SameDrawing(_previous[i], _quads[j + skip])) {
            ++skip;
        }
        if (skip <= LOOK_AHEAD && j + skip < _quads.size()) {
            for (; skip > 0; --skip) {
                change(_quads[j++]);
            }
            continue;
        }
        // Changed in place.
        change(_previous[i++]);
        change(_quads[j++]);
    }
    for (; i < _previous.size(); ++i) {
        change(_previous[i]);
    }
    for (; j < _quads.size(); ++j) {
        change(_quads[j]);
    }
    MergeChanges();
    std::int64_t area = 0;
    for (const PixelBox& box : _changes) {
        area += box.Area();
    }
    if (area * 100 > Frame().Area() * WHOLE_SHARE_PERCENT) {
        _changes.assign(1, Frame());
    }
    return _changes;
}

void FramePlanner::MergeChanges() {
    if (_changes.size() > MAX_CHANGES * 8) {
        // So many that they are one region anyway: a frame full of small changes.
        PixelBox all;
        for (const PixelBox& box : _changes) {
            all = all.Union(box);
        }
        _changes.assign(1, all);
    }
    const auto near = [](const PixelBox& a, const PixelBox& b) {
        return PixelBox{a.x - NEAR, a.y - NEAR, a.w + 2 * NEAR, a.h + 2 * NEAR}.Meets(b);
    };
    for (bool merged = true; merged;) {
        merged = false;
        // Boxes that overlap or nearly touch become one.
        for (std::size_t a = 0; a < _changes.size(); ++a) {
            for (std::size_t b = a + 1; b < _changes.size(); ++b) {
                if (near(_changes[a], _changes[b])) {
                    _changes[a] = _changes[a].Union(_changes[b]);
                    _changes.erase(_changes.begin() + static_cast<std::ptrdiff_t>(b));
                    b = a;
                    merged = true;
                }
            }
        }
        // A quad drawn whole is drawn in one box only, and all of it there.
        for (const FrameQuad& quad : _quads) {
            if (quad.hidden || !DrawnWhole(quad)) {
                continue;
            }
            const PixelBox shown = Shown(quad);
            for (PixelBox& box : _changes) {
                if (box.Meets(shown) && !box.Contains(shown)) {
                    box = box.Union(shown);
                    merged = true;
                }
            }
        }
        // Too many: the two whose box together grows least become one.
        if (!merged && _changes.size() > MAX_CHANGES) {
            std::size_t bestA = 0;
            std::size_t bestB = 1;
            std::int64_t least = -1;
            for (std::size_t a = 0; a < _changes.size(); ++a) {
                for (std::size_t b = a + 1; b < _changes.size(); ++b) {
                    const std::int64_t growth =
                        _changes[a].Union(_changes[b]).Area() - _changes[a].Area() - _changes[b].Area();
                    if (least < 0 || growth < least) {
                        least = growth;
                        bestA = a;
                        bestB = b;
                    }
                }
            }
            _changes[bestA] = _changes[bestA].Union(_changes[bestB]);
            _changes.erase(_changes.begin() + static_cast<std::ptrdiff_t>(bestB));
            merged = true;
        }
    }
}

} // namespace host
