#pragma once

#include "host/Color.hpp"
#include "host/FrameQuad.hpp"
#include "host/PixelBox.hpp"
#include "host/Vector2.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace host {

// Plans a frame before anything is drawn, so that nobody's unseen pixels cost anything; it knows the
// quads' shapes and colours, not how they are drawn. The quads of the frame are collected first (in
// lists kept from frame to frame, so a frame allocates nothing): upright ones on whole pixels (their
// edges rounded), turned or mirrored ones by their bounding box, each cut to (or marked with) the clip
// they are collected under. Then, from the top down, a quad wholly behind an opaque upright one, or
// wholly off the frame, is hidden, a quad copied pixel for pixel leaves out the largest part an opaque
// quad above covers (or the spans several cover from its top to its bottom), and the clear is left out
// when an opaque quad covers the whole frame.
//
// A frame whose memory keeps the last one's pixels need only redraw what changed: `Changes` compares
// the quads with the last frame's and gives the boxes where they differ, which a still frame has none
// of and a moving gauge has its own of.
//
// Lifecycle: `Begin` starts each frame, the collecting calls follow in drawing order (bottom first),
// then `HideCovered` and `Changes` once each; the quads stay as they are until the next `Begin`.
class FramePlanner {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };

    // How an image is cut along one axis: up to three slices of the sprite (its border before, the
    // middle, its border after; a sprite without a border is one middle slice), their source pixels
    // and their shares of the image.
    struct Slices {
        std::array<int, 4> source{};
        std::array<float, 4> shares{};
    };
    struct SliceAt {
        const Slices& slices;
        int index = 0;
        int SourceSize() const { return slices.source[index + 1] - slices.source[index]; }
    };
    // The slices of a sprite `extent` pixels long with borders `before` and `after`, drawn over an
    // image `size` units long (a sprite pixel is a unit of the image).
    static Slices Slice(int extent, int before, int after, float size);

    // The clip quads are collected under: none, or the frame's pixels inside every clip above.
    struct ClipState {
        bool clipping = false;
        PixelBox clip{};
    };

    void Begin(int frameWidth, int frameHeight);
    int FrameWidth() const { return _frameWidth; }
    int FrameHeight() const { return _frameHeight; }
    PixelBox Frame() const { return {0, 0, _frameWidth, _frameHeight}; }

    const ClipState& Clip() const { return _clip; }
    void SetClip(const ClipState& clip) { _clip = clip; }
    // Narrows the clip to the pixels of world corners; false when nothing is left to draw in.
    bool EnterClip(const std::array<Vector2, 4>& corners);

    // A quad of `texture` (or the part `source` of it) over world corners: bottom left, top left, top
    // right, bottom right. An `opaque` texture under an opaque colour covers what is below it. The quad
    // added, or null when nothing of it is on the frame or inside the clip.
    FrameQuad* AddQuad(void* texture, bool opaque, const PixelBox* source,
                       const std::array<Vector2, 4>& corners, Color color);
    // `line`, a slice resampled to one pixel across in ARGB words, as bands of plain colour tinted by
    // `color` over the pixels of the quad `slice` (and inside its clip): a band per run of equal `rows`
    // (else columns).
    void AddBands(const std::vector<std::uint32_t>& line, const FrameQuad& slice, bool rows, Color color);
    // Every quad from `before` on again (an image's slices and bands), added rather than blended and
    // tinted by `glow` in place of their colour.
    void AddGlow(Color glow, std::size_t before);
    // Drops the last quad collected.
    void RemoveLast() { _quads.pop_back(); }

    // Marks the quads nobody would see; false when something must be cleared beneath them all.
    bool HideCovered();

    // The most boxes `Changes` gives; more are merged.
    static constexpr std::size_t MAX_CHANGES = 8;
    // The boxes of the frame where this frame's quads differ from the last frame's (each quad compared
    // as it was collected, and taken where it shows): disjoint, and each holding wholly every shown
    // quad drawn whole (stretched or turned) that meets it, so that drawing every quad inside the boxes
    // alone makes the frame a whole redraw would. The whole frame when `whole` is asked for, the frame
    // changed size, or the changes together cover most of it; none for a still frame.
    const std::vector<PixelBox>& Changes(bool whole);

    std::vector<FrameQuad>& Quads() { return _quads; }
    const std::vector<FrameQuad>& Quads() const { return _quads; }

    // The parts of a shown quad to draw: what of it lies inside the frame and its clip, without its
    // hole or covered spans. Quads not copied pixel for pixel are drawn whole, from their first part.
    struct Parts {
        std::array<PixelBox, FrameQuad::MAX_COLUMNS + 1> boxes{};
        int count = 0;
    };
    Parts PartsOf(const FrameQuad& quad) const;

    // The pixel a world point falls on; y counts down from the top.
    Point ScreenPixel(Vector2 world) const;
    // The whole pixels that cover world corners.
    PixelBox PixelBounds(const std::array<Vector2, 4>& corners) const;
    // Whether the quad's texture is copied pixel for pixel, so that any part of it can be drawn alone.
    static bool OneToOne(const FrameQuad& quad);
    // The rectangle of the texture that lands on `part` of a quad copied pixel for pixel.
    static PixelBox Piece(const FrameQuad& quad, const PixelBox& part);
    // `tint` on a sprite pixel of colour `shade`, rounded in whole levels as a tinted copy rounds, so
    // that a plain rectangle standing for the pixel draws exactly what the copy would.
    static Color Tinted(Color tint, Color shade);

private:
    // Keeps `quad` inside the clip: false when nothing of it is inside; a `plain` upright rectangle is
    // cut to it, anything else marked clipped.
    bool ApplyClip(FrameQuad& quad, bool plain) const;
    // Leaves out of `quad` the spans of it that opaque quads above cover from its top to its bottom,
    // when there are several and together they hide more than its `hole` of that many pixels.
    void CoverColumns(FrameQuad& quad, const PixelBox& visible, std::int64_t hole);
    // Where a quad shows on the frame, inside its clip.
    PixelBox Shown(const FrameQuad& quad) const;
    // The changed boxes merged until none overlap, none lies close to another and none crosses a quad
    // drawn whole, at most MAX_CHANGES of them.
    void MergeChanges();

    int _frameWidth = 0;
    int _frameHeight = 0;
    ClipState _clip;
    // Kept between frames, so that a frame like the last one allocates nothing.
    std::vector<FrameQuad> _quads;
    // The last frame's, to compare with.
    std::vector<FrameQuad> _previous;
    int _previousWidth = 0;
    int _previousHeight = 0;
    std::vector<PixelBox> _changes;
    std::vector<PixelBox> _occluders;
    std::vector<std::pair<int, int>> _spans;
};

} // namespace host
