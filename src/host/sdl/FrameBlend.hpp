#pragma once

#include "host/Color.hpp"

#include <SDL_rect.h>

struct SDL_Surface;

namespace host {

// Blends a translucent plain colour straight into a frame's memory: the full-screen dimming of a
// splash or a popup costs one pass over the pixels, several times cheaper than SDL's own blended
// fill, with exactly SDL's result.
class FrameBlend {
public:
    // Blends `color` over `rect` (inside the surface) of an ARGB8888 surface as SDL_BLENDMODE_BLEND
    // does: each channel kept by (255 - a) / 255, plus the colour's channel premultiplied by a / 255,
    // both rounded down.
    static void Fill(SDL_Surface* surface, SDL_Rect rect, Color color);
};

} // namespace host
