#pragma once

#include "host/ConsoleVariable.hpp"

namespace content {

// The tuning values a developer may change while the game runs, through the debug console. They are
// registered with the console when the program starts, so that a `--set` on the command line finds
// them; readers take the typed `Value()` each time, or add a listener to follow changes at once.
class InGameVariables {
public:
    InGameVariables() = delete;

    // Shows a marker over each difference token's touch area.
    static host::ConsoleVariable<bool> DISPLAY_DEBUG_TOKEN_MARKER;
    // Widens each token's touch radius by this many picture pixels; also sizes the debug markers.
    static host::ConsoleVariable<float> PUZZLE_TOKEN_EXTRA_OFFSET;
    // The challenge result shows its interstitial on the way home only for a score above this.
    static host::ConsoleVariable<int> MIN_SCORE_FOR_INTERSTITIAL_AD_DISPLAYED;
};

} // namespace content
