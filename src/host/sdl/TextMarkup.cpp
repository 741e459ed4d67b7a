/*
 * Turns marked-up text into lines of coloured spans in one pass from left to right. Parse keeps a
 * stack of open colours and a buffer of literal characters; the buffer becomes a span when a line
 * ends, a tag opens or closes, or the text runs out. Plain joins the spans of that same pass, so
 * both agree on what counts as a tag.
 */
#include "host/sdl/TextMarkup.hpp"

#include <charconv>

namespace host {

namespace {

constexpr std::string_view OPEN_PREFIX = "<color=#";
constexpr std::string_view CLOSE_TAG = "</color>";
// "<color=#" + six hex digits + ">"
constexpr std::size_t OPEN_TAG_LENGTH = OPEN_PREFIX.size() + 7;

std::optional<Color> OpeningColor(std::string_view rest) {
    if (rest.size() < OPEN_TAG_LENGTH || rest.substr(0, OPEN_PREFIX.size()) != OPEN_PREFIX ||
        rest[OPEN_TAG_LENGTH - 1] != '>') {
        return std::nullopt;
    }
    const std::string_view hex = rest.substr(OPEN_PREFIX.size(), 6);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops without an error at the first character that is no hex digit, so "12G456"
    // is caught by the end test alone.
    if (error != std::errc() || end != hex.data() + hex.size()) {
        return std::nullopt;
    }
    // For FF8000 the channels are 255, 128 and 0, giving 1.0, about 0.502 and 0.0.
    const auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return Color(channel(16), channel(8), channel(0));
}

} // namespace

std::vector<TextMarkup::Line> TextMarkup::Parse(std::string_view text) {
    std::vector<Line> lines(1);
    std::vector<Color> open;
    std::string pending;
    // Must run before the stack changes, so that the span takes the colour its characters were
    // read under.
    const auto flush = [&] {
        if (!pending.empty()) {
            lines.back().push_back(
                {std::move(pending), open.empty() ? std::nullopt : std::optional(open.back())});
            pending.clear();
        }
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (rest.front() == '\n') {
            flush();
            // The stack is left alone here, so a colour opened on one line goes on in the next.
            lines.emplace_back();
            ++at;
        } else if (const std::optional<Color> color = OpeningColor(rest)) {
            flush();
            open.push_back(*color);
            at += OPEN_TAG_LENGTH;
        } else if (!open.empty() && rest.substr(0, CLOSE_TAG.size()) == CLOSE_TAG) {
            flush();
            open.pop_back();
            at += CLOSE_TAG.size();
        } else {
            pending += rest.front();
            ++at;
        }
    }
    flush();
    return lines;
}

std::string TextMarkup::Plain(std::string_view text) {
    std::string plain;
    const std::vector<Line> lines = Parse(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            plain += '\n';
        }
        for (const Span& span : lines[i]) {
            plain += span.text;
        }
    }
    return plain;
}

} // namespace host
