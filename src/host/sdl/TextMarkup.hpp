#pragma once

#include "host/Color.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The colour markup of interface texts: `<color=#RRGGBB>...</color>` colours what it encloses (tags
// may nest) and '\n' breaks the line. Anything else that looks like a tag -- an unknown name, a bad
// colour, a closing tag with nothing open -- is kept as literal text, because a text with a typo
// must still show.
class TextMarkup {
public:
    struct Span {
        std::string text;
        // The markup's colour; nullopt keeps the text component's own colour.
        std::optional<Color> color;
    };
    using Line = std::vector<Span>;

    // Every line of the text, each a list of non-empty spans (an empty line has no spans).
    static std::vector<Line> Parse(std::string_view text);
    // The text without its markup, line breaks kept.
    static std::string Plain(std::string_view text);
};

} // namespace host
