/*
 * Counts a round down in frame steps and keeps three bars in line with it. _remainingTime changes
 * at once in Update, IncreaseTime and DecreaseTime, while the bars may still be moving towards it,
 * so their fill amounts record what is on screen when an animation is cut off.
 * _processedGaugeCount links the two: a refill or loss sets it to the number of animations it
 * starts, their completion steps bring it back to zero, and Update stands still in between.
 * SetGauges has to come first, since all drawing goes through those three pointers.
 */
#include "ingame/InGameTimer.hpp"

#include "host/Debug.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Time.hpp"
#include "host/Tween.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

void InGameTimer::SetGauges(host::Image* timeGauge, host::Image* increaseGauge, host::Image* decreaseGauge) {
    assert(timeGauge && increaseGauge && decreaseGauge &&
           "the timer needs its main bar and both shadow bars");
    _timeGauge = timeGauge;
    _increaseGauge = increaseGauge;
    _decreaseGauge = decreaseGauge;
    // Drawn as the timer stands from the first frame, before any round initialises it.
    _timeGauge->SetFillAmount(_remainingTime / _maxTime);
    _increaseGauge->SetFillAmount(0.0f);
    _decreaseGauge->SetFillAmount(0.0f);
}

// Only stores the colours. A bar on screen keeps its tint until Initialize runs or the warning
// next starts or is lifted.
void InGameTimer::SetGaugeColors(host::Color defaultGaugeColor, host::Color warningGaugeColor) {
    _defaultGaugeColor = defaultGaugeColor;
    _warningGaugeColor = warningGaugeColor;
}

void InGameTimer::SetDelays(float increasingDelay, float decreasingDelay) {
    _increasingDelay = std::max(increasingDelay, 0.0f);
    _decreasingDelay = std::max(decreasingDelay, 0.0f);
}

void InGameTimer::SetMaxIncreaseTime(float seconds) {
    _maxIncreaseTime = std::max(seconds, 0.0f);
}

void InGameTimer::SetMaxDecreaseTime(float seconds) {
    _maxDecreaseTime = std::max(seconds, 0.0f);
}

void InGameTimer::Initialize(float maxTime, float beginTime, bool ignoreTimeScaleValue) {
    assert(_timeGauge && "the timer is initialised after its gauges are set");
    // Written as a negation so that NaN is refused too. The return comes before any change, so a
    // refused call leaves the current round and its positive _maxTime, the divisor of the fill
    // ratios, as they were.
    if (!(maxTime > 0.0f)) {
        host::Debug::LogError("InGameTimer: refused a maximum time of " + std::to_string(maxTime) +
                              " seconds");
        return;
    }
    // Cancelled by object and not by handle, because the tint tween also runs on the main bar and
    // is not listed in _gaugeTweens.
    for (const host::Image* gauge : {_timeGauge, _increaseGauge, _decreaseGauge}) {
        host::Tween::Cancel(gauge->gameObject());
    }
    _gaugeTweens.clear();
    // Cancelled animations skip the completion steps that count down, so without this reset Update
    // would stay blocked.
    _processedGaugeCount = 0;

    _remainingTime = beginTime;
    _maxTime = maxTime;
    ignoreTimeScale = ignoreTimeScaleValue;
    // Starts at a full bar whatever beginTime is, so a round that begins inside the warning zone
    // still warns on its first step: 5 of 60 seconds is about 0.083, under the default 0.1.
    _prevGaugeRatio = 1.0f;

    _timeGauge->SetColor(_defaultGaugeColor);
    _timeGauge->SetFillAmount(beginTime / maxTime);
    _increaseGauge->SetFillAmount(0.0f);
    _decreaseGauge->SetFillAmount(0.0f);
    _isPaused = true;
}

void InGameTimer::Update() {
    if (_isPaused || _processedGaugeCount > 0 || _remainingTime <= 0.0f) {
        return;
    }
    _remainingTime -= ignoreTimeScale ? host::Time::unscaledDeltaTime() : host::Time::deltaTime();
    const float ratio = _remainingTime / _maxTime;
    // True just for the step that passes the threshold: with 60 seconds and the default 10
    // percent, going from 6.01 to 5.99 seconds. IncreaseTime and DecreaseTime leave
    // _prevGaugeRatio alone, so a loss that jumps from above the threshold into the warning zone,
    // with time left, is announced by the next step here.
    const bool crossedWarning = _prevGaugeRatio > warningGaugeRatio() && ratio <= warningGaugeRatio();
    // The step's own state is settled before any listener runs, since listeners may call back in.
    _prevGaugeRatio = ratio;
    _timeGauge->SetFillAmount(ratio);
    if (crossedWarning) {
        TintTo(_warningGaugeColor);
        Notify(onTimeWarning);
    }
    if (_remainingTime <= 0.0f) {
        Notify(onTimeOver);
    }
}

// With 60 seconds and the default one second per full bar, adding 30 at 15 seconds gives 45: the
// refill shadow jumps to 0.75 and the main bar climbs there from 0.25 in half a second.
float InGameTimer::IncreaseTime(float increaseTime) {
    CancelGaugeAnimations();
    _remainingTime = increaseTime <= 0.0f ? _maxTime : std::min(_remainingTime + increaseTime, _maxTime);
    const float target = _remainingTime / _maxTime;
    _increaseGauge->SetFillAmount(target);

    // Read from the bar and not from the time, because a cut-off animation may have left the bar
    // short of its level.
    const float mainFill = _timeGauge->fillAmount();
    if (mainFill <= warningGaugeRatio() && target > warningGaugeRatio()) {
        TintTo(_defaultGaugeColor);
        Notify(onTimeWarningReleased);
    }

    _processedGaugeCount = 1;
    const float refillTime = std::max(target - mainFill, 0.0f) * _maxIncreaseTime;
    AnimateFill(
        _timeGauge, target, refillTime, _increasingDelay, [] { PlaySound(FX_INCREASE); },
        [this] {
            _increaseGauge->SetFillAmount(0.0f);
            --_processedGaugeCount;
        });

    const float decreaseFill = _decreaseGauge->fillAmount();
    if (decreaseFill <= target) {
        _decreaseGauge->SetFillAmount(0.0f);
        return refillTime;
    }
    // A loss shadow still stands above the new level: it shrinks down to it.
    ++_processedGaugeCount;
    const float shrinkTime = (decreaseFill - target) * _maxDecreaseTime;
    AnimateFill(_decreaseGauge, target, shrinkTime, _decreasingDelay, {}, [this] {
        _decreaseGauge->SetFillAmount(0.0f);
        --_processedGaugeCount;
    });
    return std::max(refillTime, shrinkTime);
}

void InGameTimer::DecreaseTime(float decreaseTime) {
    CancelGaugeAnimations();
    const float before = _remainingTime;
    _decreaseGauge->SetFillAmount(before / _maxTime);
    _remainingTime = std::max(before - decreaseTime, 0.0f);
    // Reported only when this loss empties the countdown: time over is told once.
    if (before > 0.0f && _remainingTime <= 0.0f) {
        Notify(onTimeOver);
    }
    const float level = _remainingTime / _maxTime;
    const float increaseFill = _increaseGauge->fillAmount();
    const float decreaseFill = _decreaseGauge->fillAmount();

    if (increaseFill > 0.0f && increaseFill < decreaseFill) {
        // A refill was interrupted: the main bar still moves to the new level while the shadow of
        // the loss shrinks down to it.
        _increaseGauge->SetFillAmount(level);
        _processedGaugeCount = 2;
        const float mainTime = (level - _timeGauge->fillAmount()) * _maxIncreaseTime;
        AnimateFill(
            _timeGauge, level, mainTime, _increasingDelay, [] { PlaySound(FX_DECREASE); },
            [this] {
                _increaseGauge->SetFillAmount(0.0f);
                --_processedGaugeCount;
            });
        AnimateFill(_decreaseGauge, level, (decreaseFill - level) * _maxDecreaseTime, _decreasingDelay, {},
                    [this] {
                        _decreaseGauge->SetFillAmount(0.0f);
                        --_processedGaugeCount;
                    });
        return;
    }
    // The main bar drops at once and the loss shadow is what moves. At 45 of 60 seconds, losing 15
    // puts the bar at 0.5 and lets the shadow shrink from 0.75 in a quarter of a second by
    // default.
    _timeGauge->SetFillAmount(level);
    if (increaseFill > 0.0f) {
        // The interrupted refill's target is the level the loss is shown from.
        _decreaseGauge->SetFillAmount(increaseFill);
        _increaseGauge->SetFillAmount(0.0f);
    }
    _processedGaugeCount = 1;
    const float lossTime = (_decreaseGauge->fillAmount() - _timeGauge->fillAmount()) * _maxDecreaseTime;
    AnimateFill(
        _decreaseGauge, _timeGauge->fillAmount(), lossTime, _decreasingDelay, [] { PlaySound(FX_DECREASE); },
        [this] {
            _decreaseGauge->SetFillAmount(0.0f);
            --_processedGaugeCount;
        });
}

void InGameTimer::CancelGaugeAnimations() {
    for (const host::TweenHandle& tween : _gaugeTweens) {
        tween.Cancel();
    }
    _gaugeTweens.clear();
}

host::TweenHandle InGameTimer::AnimateFill(host::Image* gauge, float to, float duration, float delay,
                                           std::function<void()> onStart, std::function<void()> onComplete) {
    // An interrupted refill can leave the bar above its new level; it then drops at once.
    host::Tween tween =
        host::Tween::Value(gauge->gameObject(), gauge->fillAmount(), to, std::max(duration, 0.0f),
                           [gauge](float fill) { gauge->SetFillAmount(fill); });
    tween.SetDelay(delay).SetRealtime();
    if (onStart) {
        tween.OnStart(std::move(onStart));
    }
    tween.OnComplete(std::move(onComplete));
    _gaugeTweens.push_back(tween.Handle());
    return tween.Handle();
}

// Uses a handle of its own, outside _gaugeTweens, so a refill or loss that cuts off the fill
// animations lets a tint change finish.
void InGameTimer::TintTo(host::Color color) {
    _tintTween.Cancel();
    _tintTween = host::Tween::ColorTo(_timeGauge->gameObject(), color.WithAlpha(_timeGauge->color().a),
                                      WARNING_TRANSITION_TIME)
                     .SetRealtime()
                     .Handle();
}

// A listener added during the calls is first heard at the next event. Each entry must hold a
// function, since calling an empty std::function throws.
void InGameTimer::Notify(const std::vector<Listener>& listeners) {
    // A copy, so that a listener may add listeners while they are being called.
    const std::vector<Listener> current = listeners;
    for (const Listener& listener : current) {
        listener();
    }
}

void InGameTimer::PlaySound(const std::string& key) {
    SoundManager::Instance()->PlayUISoundInstance(key);
}
