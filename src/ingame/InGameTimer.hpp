#pragma once

#include "host/Color.hpp"
#include "host/Component.hpp"
#include "host/TweenHandle.hpp"

#include <functional>
#include <string>
#include <vector>

namespace host {
class Image;
}

// The round countdown and its gauge: the main bar shows the remaining share and turns to the warning
// tint when it falls to the threshold; two shadow bars behind it animate every refill (the target
// level) and every loss (the level before it). The countdown stands still while such an animation
// runs, and tells its listeners when the warning starts, when it is lifted and when time is over.
//
// Lifecycle contract: the owner sets the three gauges (`SetGauges`, which draws them as the timer stands:
// empty) before the first frame the timer is active, then calls `Initialize` (which leaves it paused) and
// drives it with `Resume`, `Pause`, `IncreaseTime` and `DecreaseTime`. The countdown runs in `Update`, on the
// game's time unless `ignoreTimeScale`; gauge animations and tint changes run on real time. Listeners are
// called synchronously from `Update`, `IncreaseTime` and `DecreaseTime`, and may call back into the timer.
class InGameTimer : public host::Component {
public:
    using Listener = std::function<void()>;

    static constexpr float WARNING_TRANSITION_TIME = 0.2f;
    static inline const std::string FX_INCREASE = "eff_time_refill";
    static inline const std::string FX_DECREASE = "eff_time_penalty";

    // Settings (an authored scene may set others).
    static constexpr host::Color DEFAULT_GAUGE_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr host::Color WARNING_GAUGE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float DEFAULT_WARNING_PERCENTAGE = 10.0f;
    static constexpr float DEFAULT_MAX_CHANGE_TIME = 1.0f;
    static constexpr float DEFAULT_CHANGE_DELAY = 0.1f;

    // Count down in real time instead of the game's time.
    bool ignoreTimeScale = false;
    std::vector<Listener> onTimeOver;
    std::vector<Listener> onTimeWarning;
    std::vector<Listener> onTimeWarningReleased;

    // The main bar and the shadow bars of refills and losses (drawn behind the main bar).
    void SetGauges(host::Image* timeGauge, host::Image* increaseGauge, host::Image* decreaseGauge);
    void SetGaugeColors(host::Color defaultGaugeColor, host::Color warningGaugeColor);
    void SetWarningPercentage(float warningPercentage) { _warningPercentage = warningPercentage; }
    void SetDelays(float increasingDelay, float decreasingDelay);

    // Resets the timer to `beginTime` of `maxTime` seconds, paused. A `maxTime` that is not positive
    // is refused with an error line.
    void Initialize(float maxTime, float beginTime, bool ignoreTimeScale);
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    // Adds time, up to the maximum (any value <= 0 refills to the maximum). Returns how long the
    // longer of the gauge animations it started takes, without their start delays.
    float IncreaseTime(float increaseTime);
    // Takes time away, never below 0.
    void DecreaseTime(float decreaseTime);

    // Seconds a refill (a loss) animation takes for a full bar; never below 0.
    float maxIncreaseTime() const { return _maxIncreaseTime; }
    void SetMaxIncreaseTime(float seconds);
    float maxDecreaseTime() const { return _maxDecreaseTime; }
    void SetMaxDecreaseTime(float seconds);

    bool nowChanging() const { return _processedGaugeCount > 0; }
    float remainingTime() const { return _remainingTime; }
    float maxTime() const { return _maxTime; }
    bool isPaused() const { return _isPaused; }
    float warningGaugeRatio() const { return _warningPercentage * 0.01f; }

protected:
    // The countdown step.
    void Update() override;

private:
    // Ends the fill animations of the three bars where they are, without their completion steps.
    void CancelGaugeAnimations();
    // Moves a bar's fill to `to` over `duration` after `delay`, in real time; `onStart` and
    // `onComplete` may be empty.
    host::TweenHandle AnimateFill(host::Image* gauge, float to, float duration, float delay,
                                  std::function<void()> onStart, std::function<void()> onComplete);
    // Changes the main bar's tint over the transition time, keeping its opacity. A newer tint change
    // replaces one still running, so the bar never stops between two tints.
    void TintTo(host::Color color);
    static void Notify(const std::vector<Listener>& listeners);
    static void PlaySound(const std::string& key);

    host::Image* _timeGauge = nullptr;
    host::Image* _increaseGauge = nullptr;
    host::Image* _decreaseGauge = nullptr;
    host::Color _defaultGaugeColor = DEFAULT_GAUGE_COLOR;
    host::Color _warningGaugeColor = WARNING_GAUGE_COLOR;
    float _warningPercentage = DEFAULT_WARNING_PERCENTAGE;
    float _maxIncreaseTime = DEFAULT_MAX_CHANGE_TIME;
    float _increasingDelay = DEFAULT_CHANGE_DELAY;
    float _maxDecreaseTime = DEFAULT_MAX_CHANGE_TIME;
    float _decreasingDelay = DEFAULT_CHANGE_DELAY;

    float _remainingTime = 0.0f;
    float _maxTime = 1.0f;
    bool _isPaused = true;
    int _processedGaugeCount = 0;
    float _prevGaugeRatio = 1.0f;
    std::vector<host::TweenHandle> _gaugeTweens;
    host::TweenHandle _tintTween;
};
