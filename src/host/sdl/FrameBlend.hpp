#pragma once

#include "host/Color.hpp"

#include <SDL_rect.h>

struct SDL_Surface;

namespace host {

// Blends straight into a frame's memory, with exactly SDL's result and several times faster than
// SDL's own software paths: a translucent plain colour (the full-screen dimming of a splash or a
// popup) in one pass over the pixels, and a tinted, translucent or added copy of a picture (a glow,
// a text, a faded panel), which SDL draws through its slow general copy.
class FrameBlend {
public:
    // How a copied pixel meets the one below, as SDL's blend modes do.
    enum class Mode {
        // SDL_BLENDMODE_NONE: the tinted pixel replaces the one below.
        REPLACE,
        // SDL_BLENDMODE_BLEND: drawn over it by its alpha.
        BLEND,
        // SDL_BLENDMODE_ADD: its colour, weighted by its alpha, added to it; the alpha below stays.
        ADD,
    };

    // Blends `color` over `rect` (inside the surface) of a surface of the frame's format
    // (SdlDisplay::FRAME_FORMAT) as SDL_BLENDMODE_BLEND does: each channel kept by (255 - a) / 255, plus
    // the colour's channel premultiplied by a / 255, both rounded down. An opaque colour is written as
    // it is.
    static void Fill(SDL_Surface* surface, SDL_Rect rect, Color color);

    // Copies `rect.w` x `rect.h` pixels of the frame's format, the first at `source` and rows
    // `sourcePitch` bytes apart, onto `rect` (inside the surface) of a surface of that format, as SDL's
    // software renderer copies a texture pixel for pixel with colour and alpha modulation `tint` in
    // `mode`: every channel times the tint's, then (blending or adding) the colour times the alpha,
    // each product divided by 255 and rounded down; adding saturates at 255.
    static void Copy(SDL_Surface* surface, SDL_Rect rect, const void* source, int sourcePitch, Color tint,
                     Mode mode);
};

} // namespace host
