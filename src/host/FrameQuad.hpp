#pragma once

#include "host/Color.hpp"
#include "host/PixelBox.hpp"
#include "host/Rect.hpp"

#include <array>
#include <utility>

namespace host {

// One textured or plain quad of a planned frame (see `FramePlanner`).
struct FrameQuad {
    // The most spans a quad leaves out under opaque quads that cross it.
    static constexpr int MAX_COLUMNS = 4;

    // The drawing side's texture, opaque to the planner; null for a plain rectangle of `color`.
    void* texture = nullptr;
    PixelBox source{};
    bool hasSource = false;
    // Upright quads cover exactly `pixels`; turned or mirrored ones are drawn over `destination` (y
    // down) at `angle` degrees, and `pixels` is their bounding box.
    bool upright = true;
    PixelBox pixels{};
    Rect destination{};
    double angle = 0.0;
    bool mirrored = false;
    Color color;
    // A plain rectangle that stands for a sprite's pixels (a sliced panel's middle, a band): their
    // colour, by which `color` is the tint; white for the rest.
    Color shade = Color::white;
    // Every pixel of `pixels` ends up the quad's own colour: nothing below shows through.
    bool opaque = false;
    // What an opaque quad above covers of it, left out when it is drawn; empty for none.
    PixelBox hole{};
    // Or, for a quad that several opaque quads above cross from its top to its bottom (a row of the
    // backdrop behind both boards), the spans of x they cover, left out.
    std::array<std::pair<int, int>, MAX_COLUMNS> covered{};
    int columns = 0;
    // Drawn only inside `clip` (a text too long for its rectangle, anything below a `RectClip`).
    bool clipped = false;
    PixelBox clip{};
    bool hidden = false;
    // Added to what is below (an image's glow) rather than blended over it.
    bool additive = false;
    // Stretched by its nearest pixels rather than filtered: a large picture shown for the few frames
    // before its resampled copy is there (or while its size changes), where a filtered stretch would
    // cost tens of milliseconds a frame on a phone.
    bool coarse = false;
};

} // namespace host
