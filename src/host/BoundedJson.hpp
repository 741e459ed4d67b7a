#pragma once

#include "host/Result.hpp"

#include <nlohmann/json.hpp>

#include <string_view>

namespace host {

// Parses JSON from outside the program (preferences, content records, tools' input) with a bound on
// nesting. The game's own records nest a handful of levels; a file of millions of nested brackets is
// refused by a single pass over the bytes before the parser sees it, so it costs milliseconds instead
// of the parser's recursion and a node for every bracket.
class BoundedJson {
public:
    static constexpr int MAX_DEPTH = 32;

    // The value, or why there is none: too deep, or not well-formed JSON.
    static Result<nlohmann::json> Parse(std::string_view text);
    // The depth of the deepest array or object in `text`, counting at most up to MAX_DEPTH + 1; what is
    // inside strings does not count. `text` need not be well-formed.
    static int NestingDepth(std::string_view text);
};

} // namespace host
