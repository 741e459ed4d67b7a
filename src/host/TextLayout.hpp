#pragma once

#include "host/FontFace.hpp"
#include "host/Vector2.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace host {

class TextMeasure;

// A text cut into the lines it is drawn in, in pixels: line breaks are kept, lines wrap at the
// blanks between words to stay within the box's width, and a word wider than the box is cut between
// characters. With best fit the size shrinks one pixel at a time, down to the minimum, until the
// lines fit the box's height too; what does not fit even then is reported, so that the caller can
// clip it and say so.
class TextLayout {
public:
    // A stretch of one colour run on a line: the run's index among the text's runs.
    struct Piece {
        std::string text;
        std::size_t run = 0;
        float width = 0.0f;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;
    };
    struct Settings {
        FontFace face = FontFace::PLAIN;
        int pixelSize = 0;
        // Best fit when positive and below `pixelSize`.
        int minPixelSize = 0;
        bool wrap = true;
        // The box in pixels.
        Vector2 box;
        bool operator==(const Settings&) const = default;
    };

    // Lays out the texts of a text's colour runs, markup already removed.
    static TextLayout Make(const std::vector<std::string>& runs, const Settings& settings,
                           TextMeasure& measure);

    int pixelSize() const { return _pixelSize; }
    float lineHeight() const { return _lineHeight; }
    const std::vector<Line>& lines() const { return _lines; }
    // The lines' height.
    float height() const { return _lineHeight * static_cast<float>(_lines.size()); }
    // Whether every line lies within the box.
    bool fits() const { return _fits; }

private:
    static TextLayout AtSize(const std::vector<std::string>& runs, const Settings& settings, int pixelSize,
                             TextMeasure& measure);

    int _pixelSize = 0;
    float _lineHeight = 0.0f;
    std::vector<Line> _lines;
    bool _fits = true;
};

} // namespace host
