#include "host/TextLayout.hpp"

#include "host/TextMeasure.hpp"

#include <algorithm>

namespace host {

namespace {

// Rounding in the font's advances must not push a text that fits onto another line.
constexpr float SLACK = 0.5f;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The length of the UTF-8 sequence that starts at `text[i]` (1 for a stray byte).
std::size_t CharLength(const std::string& text, std::size_t i) {
    std::size_t length = 1;
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

// Builds the lines of one size: words, blanks and breaks arrive in order, each stretch tagged with its
// run; a word is placed on the current line when it fits and starts the next one when it does not.
class LineBuilder {
public:
    LineBuilder(const TextLayout::Settings& settings, int pixelSize, TextMeasure& measure)
        : _settings(settings), _pixelSize(pixelSize), _measure(measure), _lines(1) {}

    void AddWord(const std::vector<TextLayout::Piece>& word) {
        float width = 0.0f;
        for (const TextLayout::Piece& part : word) {
            width += part.width;
        }
        const bool bounded = _settings.wrap && _settings.box.x > 0.0f;
        if (!_lines.back().pieces.empty()) {
            const float blanks = _blank.text.empty() ? 0.0f : Measure(_blank.text);
            if (!bounded || _lines.back().width + blanks + width <= _settings.box.x + SLACK) {
                Append(_blank);
                _blank = {};
                for (const TextLayout::Piece& part : word) {
                    Append(part);
                }
                return;
            }
            Break();
        }
        _blank = {};
        if (!bounded || width <= _settings.box.x + SLACK) {
            for (const TextLayout::Piece& part : word) {
                Append(part);
            }
            return;
        }
        CutWord(word);
    }

    void AddBlank(const std::string& blank, std::size_t run) {
        if (_blank.text.empty()) {
            _blank.run = run;
        }
        _blank.text += blank;
    }

    void Break() {
        _lines.emplace_back();
        _blank = {};
    }

    std::vector<TextLayout::Line> Take() { return std::move(_lines); }

    float Measure(const std::string& text) { return _measure.Width(_settings.face, _pixelSize, text); }

private:
    void Append(const TextLayout::Piece& piece) {
        if (piece.text.empty()) {
            return;
        }
        TextLayout::Line& line = _lines.back();
        if (!line.pieces.empty() && line.pieces.back().run == piece.run) {
            TextLayout::Piece& last = line.pieces.back();
            line.width -= last.width;
            last.text += piece.text;
            last.width = Measure(last.text);
        } else {
            line.pieces.push_back(piece);
            line.pieces.back().width = Measure(piece.text);
        }
        line.width += line.pieces.back().width;
    }

    // A word wider than the box goes over as many lines as it needs, cut between characters.
    void CutWord(const std::vector<TextLayout::Piece>& word) {
        for (const TextLayout::Piece& part : word) {
            std::size_t i = 0;
            while (i < part.text.size()) {
                const std::size_t length = CharLength(part.text, i);
                const std::string character = part.text.substr(i, length);
                const float width = Measure(character);
                if (!_lines.back().pieces.empty() && _lines.back().width + width > _settings.box.x + SLACK) {
                    Break();
                }
                Append({character, part.run, width});
                i += length;
            }
        }
    }

    const TextLayout::Settings& _settings;
    int _pixelSize;
    TextMeasure& _measure;
    std::vector<TextLayout::Line> _lines;
    // The blanks since the last word, dropped where a line wraps.
    TextLayout::Piece _blank;
};

} // namespace

TextLayout TextLayout::AtSize(const std::vector<std::string>& runs, const Settings& settings, int pixelSize,
                              TextMeasure& measure) {
    LineBuilder builder(settings, pixelSize, measure);
    std::vector<Piece> word;
    const auto endWord = [&] {
        if (!word.empty()) {
            builder.AddWord(word);
            word.clear();
        }
    };
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const std::string& text = runs[run];
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                endWord();
                builder.Break();
                ++i;
                continue;
            }
            const bool blank = IsBlank(text[i]);
            std::size_t end = i;
            while (end < text.size() && text[end] != '\n' && IsBlank(text[end]) == blank) {
                ++end;
            }
            if (blank) {
                endWord();
                builder.AddBlank(text.substr(i, end - i), run);
            } else {
                // A word may go on in the next run (a coloured digit inside a number).
                std::string part = text.substr(i, end - i);
                const float width = builder.Measure(part);
                word.push_back({std::move(part), run, width});
            }
            i = end;
        }
    }
    endWord();

    TextLayout layout;
    layout._pixelSize = pixelSize;
    layout._lineHeight = measure.LineHeight(settings.face, pixelSize);
    layout._lines = builder.Take();
    const bool widthFits = settings.box.x <= 0.0f ||
                           std::all_of(layout._lines.begin(), layout._lines.end(), [&](const Line& line) {
                               return line.width <= settings.box.x + SLACK;
                           });
    const bool heightFits = settings.box.y <= 0.0f || layout.height() <= settings.box.y + SLACK;
    layout._fits = widthFits && heightFits;
    return layout;
}

TextLayout TextLayout::Make(const std::vector<std::string>& runs, const Settings& settings,
                            TextMeasure& measure) {
    TextLayout best = AtSize(runs, settings, settings.pixelSize, measure);
    if (best.fits() || settings.minPixelSize <= 0 || settings.minPixelSize >= settings.pixelSize) {
        return best;
    }
    // The largest size that fits, by halving: a smaller size never needs more room.
    int low = settings.minPixelSize;
    int high = settings.pixelSize - 1;
    TextLayout smallest = AtSize(runs, settings, low, measure);
    if (!smallest.fits()) {
        return smallest;
    }
    best = std::move(smallest);
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        TextLayout candidate = AtSize(runs, settings, middle, measure);
        if (candidate.fits()) {
            low = middle;
            best = std::move(candidate);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

} // namespace host
