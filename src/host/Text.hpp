#pragma once

#include "host/FontFace.hpp"
#include "host/Graphic.hpp"
#include "host/TextLayout.hpp"

#include <string>
#include <vector>

namespace host {

class TextMeasure;

// A text drawn in the object's rectangle. The string may carry colour markup,
// `<color=#RRGGBB>...</color>` or `<color=#RRGGBBAA>...</color>`, nested; line breaks are '\n'.
// A tag that cannot be read is drawn as it stands; a colour left open runs to the end of the text.
//
// The text wraps at the blanks between words to stay inside the rectangle's width (unless wrapping is
// off), is placed in it by its alignment, and with best fit shrinks from `fontSize` down to
// `minFontSize` until it fits. A text that does not fit even then is drawn clipped at its rectangle,
// with one warning naming the object. Sizes are in the object's units; a rectangle with no width (or
// no height) sets no bound on that axis.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    // A stretch of text in one colour, with no markup; `color` already includes the element's
    // effective colour. A run may contain line breaks.
    struct Run {
        std::string text;
        Color color;
    };

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    Alignment alignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    FontFace font() const { return _font; }
    void SetFont(FontFace font) { _font = font; }
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    // Best fit is on while the minimum is positive and below the font size; 0 turns it off.
    int minFontSize() const { return _minFontSize; }
    void SetBestFit(int minFontSize) { _minFontSize = minFontSize; }

    // The text split into coloured runs, markup removed. Kept until the text or its effective colour
    // changes, so that a frame where nothing changed parses nothing; the reference holds until then.
    const std::vector<Run>& Runs() const;
    // The text without markup.
    std::string PlainText() const;

    // Splits `text` into runs starting in `baseColor`; colour tags multiply nothing, they replace the
    // colour but keep the base's alpha factor.
    static std::vector<Run> ParseMarkup(const std::string& text, Color baseColor);

    // The lines of `runs` (this text's `Runs()`) at `pixelsPerUnit` pixels per unit of the object,
    // measured by `measure`. Kept until the text, its settings, its rectangle or the scale change, so
    // that a frame where nothing changed lays nothing out; a colour change needs no new layout.
    const TextLayout& Layout(const std::vector<Run>& runs, TextMeasure& measure, float pixelsPerUnit) const;

private:
    std::string _text;
    int _fontSize = 40;
    Alignment _alignment = Alignment::MiddleCenter;
    FontFace _font = FontFace::PLAIN;
    bool _wrap = true;
    int _minFontSize = 0;

    // The last runs and what they were made from.
    mutable std::vector<Run> _runs;
    mutable std::string _parsedText;
    mutable Color _parsedColor;
    mutable bool _parsed = false;
    // The last layout and what it was made from; drawing is const, the cache is not part of the text.
    mutable std::vector<std::string> _laidOutRuns;
    mutable TextLayout::Settings _laidOutSettings;
    mutable TextLayout _layout;
    mutable bool _laidOut = false;
    mutable std::string _clipWarnedText;
};

} // namespace host
