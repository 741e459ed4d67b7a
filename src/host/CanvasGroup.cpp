#include "host/CanvasGroup.hpp"

#include <algorithm>

namespace host {

// Clamped: an overshooting tween must not make a screen more than opaque.
void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

} // namespace host
