#pragma once

#include "host/Component.hpp"

#include <string>

// A medal or stamp that comes down onto its popup once the popup has opened: it appears enlarged and
// clear, and shrinks to its own size as it turns opaque, with an optional sound as it lands.
//
// Lifecycle contract: set the values before the object is first active. Every time the object
// becomes active in the hierarchy (the popup shown, or the mark switched on) the stamp starts again
// from the enlarged, clear pose; it runs on real time, like every interface animation. The object
// needs a canvas group, which fades the stamp with everything on it.
class RewardStamp : public host::Component {
public:
    // The pop-in of a popup ends 0.4 s after its object is shown; the stamp follows it.
    static constexpr float DEFAULT_DELAY = 0.5f;
    static constexpr float DEFAULT_APPEAR_SCALE = 1.5f;
    static constexpr float DEFAULT_APPEAR_TIME = 0.3f;

    void SetDelay(float delay) { _delay = delay; }
    // Empty for a silent stamp.
    void SetSound(std::string sound) { _sound = std::move(sound); }

protected:
    void OnEnable() override;

private:
    float _delay = DEFAULT_DELAY;
    std::string _sound;
};
