/*
 * Polls the timer every frame and touches the text only when the whole second or the warning state
 * changes.
 */
#include "ingame/CountdownSeconds.hpp"

#include "host/Text.hpp"
#include "ingame/InGameTimer.hpp"

#include <cassert>
#include <cmath>
#include <string>

namespace {

// A countdown at 12.0000001 s shows 12, not 13.
constexpr float EPSILON = 1e-4f;

} // namespace

void CountdownSeconds::SetParts(const InGameTimer* timer, host::Text* text, host::Color color,
                                host::Color warningColor) {
    assert(timer && text && "the countdown's seconds need the timer and a text");
    _timer = timer;
    _text = text;
    _color = color;
    _warningColor = warningColor;
    _text->SetColor(_color);
}

void CountdownSeconds::Update() {
    const float left = std::max(_timer->remainingTime(), 0.0f);
    // Rounded up: 11.2 s left shows 12. With nothing left, the ceiling of -0.0001 is still 0.
    const int seconds = static_cast<int>(std::ceil(left - EPSILON));
    if (seconds != _shown) {
        _shown = seconds;
        _text->SetText(std::to_string(seconds));
    }
    // Zero is left out, so the normal tint comes back once time is up.
    const bool warning = left > 0.0f && left <= _timer->maxTime() * _timer->warningGaugeRatio();
    if (warning != _warning) {
        _warning = warning;
        _text->SetColor(warning ? _warningColor : _color);
    }
}
