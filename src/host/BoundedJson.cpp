/*
 * Counts open brackets in one pass to judge depth alone, then hands text within the bound to the
 * parser, which judges the syntax.
 */
#include "host/BoundedJson.hpp"

namespace host {

int BoundedJson::NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 33rd open bracket ends the scan with 33, the rest unread.
            if (++depth > deepest && (deepest = depth) > MAX_DEPTH) {
                return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Without the guard, stray closers would hide later depth: "]][" must count 1, not 0.
            --depth;
        }
    }
    return deepest;
}

Result<nlohmann::json> BoundedJson::Parse(std::string_view text) {
    if (NestingDepth(text) > MAX_DEPTH) {
        return Failure{"nested deeper than " + std::to_string(MAX_DEPTH) + " levels"};
    }
    // The parser's exception stays inside this call; callers see a value or the reason.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Failure{e.what()};
    }
}

} // namespace host
