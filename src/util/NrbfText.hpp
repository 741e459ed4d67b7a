#pragma once

#include <string_view>

// Strings travel as UTF-8. The runtime's own reader would quietly replace a malformed sequence, so
// both our reader and our writer refuse one rather than let text change on its way.
class NrbfText {
public:
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValidUtf8(std::string_view text);
};
