/*
 * Turns a string with colour markup into coloured runs, and the runs into lines, redoing either
 * step only when its inputs change. ParseMarkup walks the string with a stack of colours, and Runs
 * keeps its result. Layout hands the runs' texts to TextLayout and keeps the lines beside the
 * settings that made them. Both caches are mutable members written without a lock, so calls on one
 * Text must not overlap.
 */
#include "host/Text.hpp"

#include "host/Debug.hpp"
#include "host/Object.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace host {

namespace {

constexpr std::string_view OPEN_TAG = "<color=";
constexpr std::string_view CLOSE_TAG = "</color>";
// Deeper nesting than this is drawn as text: the markup comes from content files.
constexpr std::size_t MAX_DEPTH = 16;

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseHexColor(std::string_view value, Color& color) {
    // The length test comes first, so that an empty value never reaches value[0].
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#') {
        return false;
    }
    const std::optional<Color> parsed = Color::FromHexDigits(value.substr(1));
    if (!parsed) {
        return false;
    }
    color = *parsed;
    return true;
}

// Joins `pending` to the last run when the colours match, so neighbouring runs always differ in
// colour; empty text makes no run.
void Flush(std::vector<Text::Run>& runs, std::string& pending, Color color) {
    if (pending.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += pending;
    } else {
        runs.push_back({pending, color});
    }
    pending.clear();
}

} // namespace

std::vector<Text::Run> Text::ParseMarkup(const std::string& text, Color baseColor) {
    std::vector<Run> runs;
    std::vector<Color> stack{baseColor};
    std::string pending;
    const std::string_view view(text);
    std::size_t i = 0;
    while (i < view.size()) {
        const std::string_view rest = view.substr(i);
        // The base colour takes one stack entry, so `<=` lets exactly MAX_DEPTH tags be open at
        // once.
        if (rest.starts_with(OPEN_TAG) && stack.size() <= MAX_DEPTH) {
            const std::size_t end = rest.find('>');
            Color tag;
            if (end != std::string_view::npos &&
                ParseHexColor(rest.substr(OPEN_TAG.size(), end - OPEN_TAG.size()), tag)) {
                // Flushing before the push gives the text ahead of the tag its old colour:
                // "a<color=#FF0000>b</color>c" on a white base becomes white a, red b, white c.
                Flush(runs, pending, stack.back());
                // The factor is the base's alpha, not the enclosing tag's: 0.5 in a tag on a 0.5
                // base gives 0.25 at any depth.
                stack.push_back(tag.WithAlpha(tag.a * baseColor.a));
                i += end + 1;
                continue;
            }
        } else if (rest.starts_with(CLOSE_TAG) && stack.size() > 1) {
            Flush(runs, pending, stack.back());
            stack.pop_back();
            i += CLOSE_TAG.size();
            continue;
        }
        pending += view[i];
        ++i;
    }
    Flush(runs, pending, stack.back());
    return runs;
}

const std::vector<Text::Run>& Text::Runs() const {
    const Color color = EffectiveColor();
    if (!_parsed || _parsedText != _text || _parsedColor != color) {
        _runs = ParseMarkup(_text, color);
        _parsedText = _text;
        _parsedColor = color;
        _parsed = true;
    }
    return _runs;
}

const TextLayout& Text::Layout(const std::vector<Run>& runs, TextMeasure& measure,
                               float pixelsPerUnit) const {
    const auto pixels = [pixelsPerUnit](int size) {
        return static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit));
    };
    TextLayout::Settings settings;
    settings.face = _font;
    settings.pixelSize = pixels(_fontSize);
    // Zero means no best fit to TextLayout, hence the floor of 1: a minimum of 2 at 0.2 pixels per
    // unit would round to 0.
    settings.minPixelSize =
        _minFontSize > 0 && _minFontSize < _fontSize ? std::max(1, pixels(_minFontSize)) : 0;
    settings.wrap = _wrap;
    settings.box = gameObject()->size() * pixelsPerUnit;
    // Pieces refer to runs by index, so the run boundaries must match too, not just the joined
    // text.
    const bool sameRuns =
        std::equal(runs.begin(), runs.end(), _laidOutRuns.begin(), _laidOutRuns.end(),
                   [](const Run& run, const std::string& text) { return run.text == text; });
    if (_laidOut && sameRuns && settings == _laidOutSettings) {
        return _layout;
    }
    _laidOutRuns.clear();
    for (const Run& run : runs) {
        _laidOutRuns.push_back(run.text);
    }
    _laidOutSettings = settings;
    _layout = TextLayout::Make(_laidOutRuns, settings, measure);
    _laidOut = true;
    // Remembering the text keeps a resize from repeating the warning for the same string.
    if (!_layout.fits() && _clipWarnedText != _text) {
        _clipWarnedText = _text;
        Debug::LogWarning("Text does not fit its rectangle and is clipped: \"" + PlainText() + "\"",
                          gameObject()->Path());
    }
    return _layout;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const Run& run : ParseMarkup(_text, Color::white)) {
        plain += run.text;
    }
    return plain;
}

} // namespace host
