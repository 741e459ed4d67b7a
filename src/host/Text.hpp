#pragma once

#include "host/Graphic.hpp"

#include <string>
#include <vector>

namespace host {

// A text drawn in the object's rectangle. The string may carry colour markup,
// `<color=#RRGGBB>...</color>` or `<color=#RRGGBBAA>...</color>`, nested; line breaks are '\n'.
// A tag that cannot be read is drawn as it stands; a colour left open runs to the end of the text.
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

    // The text split into coloured runs, markup removed.
    std::vector<Run> Runs() const;
    // The text without markup.
    std::string PlainText() const;

    // Splits `text` into runs starting in `baseColor`; colour tags multiply nothing, they replace the
    // colour but keep the base's alpha factor.
    static std::vector<Run> ParseMarkup(const std::string& text, Color baseColor);

private:
    std::string _text;
    int _fontSize = 40;
    Alignment _alignment = Alignment::MiddleCenter;
};

} // namespace host
