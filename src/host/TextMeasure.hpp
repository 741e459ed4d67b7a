#pragma once

#include "host/FontFace.hpp"

#include <string_view>

namespace host {

// The font metrics a text layout needs, in pixels: the renderer supplies them from its fonts.
//
// Contract: answers depend only on the arguments, so that a layout made from them can be kept until the
// text or its rectangle changes.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The advance of `text` (no line breaks) at `pixelSize`.
    virtual float Width(FontFace face, int pixelSize, std::string_view text) = 0;
    // The distance between two lines' tops at `pixelSize`.
    virtual float LineHeight(FontFace face, int pixelSize) = 0;
};

} // namespace host
