/*
 * Defines the tuning variables with their console labels and starting values: marker off, 5
 * picture pixels, a score of 20.
 */
#include "content/InGameVariables.hpp"

namespace content {

host::ConsoleVariable<bool> InGameVariables::DISPLAY_DEBUG_TOKEN_MARKER{"Display debug Token Marker", false};
host::ConsoleVariable<float> InGameVariables::PUZZLE_TOKEN_EXTRA_OFFSET{"Puzzle Token Extra Offset", 5.0f};
host::ConsoleVariable<int> InGameVariables::MIN_SCORE_FOR_INTERSTITIAL_AD_DISPLAYED{
    "Min Score for Interstitial Ad", 20};

} // namespace content
