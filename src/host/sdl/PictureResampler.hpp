#pragma once

#include <cstdint>
#include <vector>

namespace host {

// Makes a copy of a picture at another size, once, so that the frame copies it pixel for pixel
// instead of stretching it every frame. Catmull-Rom (bicubic) filtering keeps enlargements sharp
// without blocks; for reductions the filter widens with the ratio, so every source pixel counts and
// fine patterns average out instead of breaking into noise. Filtering happens on premultiplied
// alpha, so the colour of a fully transparent pixel never bleeds into its neighbours.
class PictureResampler {
public:
    // A rectangle of RGBA8 pixels, rows from the top, `stride` bytes apart, and how the copy lies over
    // it: `step` source pixels per copy pixel on each axis (0: the source's size over the copy's), the
    // copy's first pixel starting `origin` pixels into the source. A part of a larger picture (a
    // panel's corner) is so resampled exactly as it would be within the whole.
    struct Source {
        const std::uint8_t* rgba = nullptr;
        int stride = 0;
        int width = 0;
        int height = 0;
        float originX = 0.0f;
        float originY = 0.0f;
        float stepX = 0.0f;
        float stepY = 0.0f;
    };

    // The copy of `source` at `width` x `height` (both at least 1) in words of the frame's own
    // pixel format -- rows from the top, no padding. Returns whether every pixel is fully opaque.
    static bool Resample(const Source& source, int width, int height, std::vector<std::uint32_t>& out);
    // Rows `firstRow` to `firstRow + rowCount` (within `height`) of the same copy, written from `out`
    // on, row after row: a large copy can be made a few rows at a time. Whether they are opaque.
    static bool ResampleRows(const Source& source, int width, int height, int firstRow, int rowCount,
                             std::uint32_t* out);
};

} // namespace host
