#pragma once

#include "host/Color.hpp"
#include "host/Component.hpp"

class InGameTimer;

namespace host {
class Text;
}

// The countdown's whole seconds left, as a number beside its gauge: a player reads "12" at a glance
// where a bar's length is a guess. In the last seconds (the gauge's warning share) the number takes
// the warning tint, as the gauge does.
//
// Lifecycle contract: `SetParts` once, while the screen builds; from then on every frame's update
// shows what the timer holds (text and tint change only when they do).
class CountdownSeconds : public host::Component {
public:
    void SetParts(const InGameTimer* timer, host::Text* text, host::Color color, host::Color warningColor);

protected:
    void Update() override;

private:
    const InGameTimer* _timer = nullptr;
    host::Text* _text = nullptr;
    host::Color _color;
    host::Color _warningColor;
    int _shown = -1;
    bool _warning = false;
};
