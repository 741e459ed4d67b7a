#pragma once

#include "host/Color.hpp"
#include "host/Easing.hpp"
#include "host/TweenHandle.hpp"
#include "host/Vector2.hpp"
#include "host/Vector3.hpp"

#include <functional>

namespace host {

class Object;

enum class LoopType {
    // Each cycle starts again from the start value (a clamped loop).
    Restart,
    // Cycles alternate forth and back (ping-pong).
    Yoyo,
};

// Starts tweens and configures them fluently:
//
//   Tween::ScaleY(popup, 1.0f, 0.3f).SetEase(Ease::OutBack).SetRealtime(true).OnComplete([] { ... });
//
// Every tween is bound to a target object, held weakly: a tween whose target is destroyed ends
// silently (no callbacks). The start value is taken when the tween starts (after its delay), so a
// delayed tween continues from wherever an earlier one left the target. Tweens advance in the tween
// phase of each frame, in creation order, on scaled time or, with `SetRealtime`, on unscaled time;
// progress is the elapsed time since creation, so a tween made in a frame moves first in the next.
//
// A `Tween` is the builder of one tween that is already running; setting options after the first frame
// still works. A zero duration with no delay finishes at once, when the builder statement ends (start,
// update and completion callbacks included). Keep a `TweenHandle` (`Handle()` or the conversion) to
// check or cancel the tween later.
class Tween {
public:
    // World position.
    static Tween Move(Object* target, Vector3 to, float duration);
    static Tween MoveLocal(Object* target, Vector3 to, float duration);
    static Tween MoveLocalX(Object* target, float to, float duration);
    static Tween MoveLocalY(Object* target, float to, float duration);
    static Tween Scale(Object* target, Vector2 to, float duration);
    static Tween ScaleX(Object* target, float to, float duration);
    static Tween ScaleY(Object* target, float to, float duration);
    // Local z rotation in degrees, from the current value without wrapping.
    static Tween Rotate(Object* target, float toDegrees, float duration);
    // The colour of the target's image, or of its text when it has no image.
    static Tween ColorTo(Object* target, Color to, float duration);
    // The alpha of the target's image, or of its text when it has no image.
    static Tween Alpha(Object* target, float to, float duration);
    // The alpha of the target's canvas group.
    static Tween AlphaCanvas(Object* target, float to, float duration);
    // A float from `from` to `to`, handed to `setter` every frame.
    static Tween Value(Object* target, float from, float to, float duration,
                       std::function<void(float)> setter);

    // Ends every tween bound to `target` where it is, running no completion callback.
    static void Cancel(const Object* target);
    static bool IsTweening(const Object* target);

    Tween(Tween&& other) noexcept;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    Tween& operator=(Tween&&) = delete;
    ~Tween();

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `count` cycles in all, or forever when negative; one cycle is the default.
    Tween& SetLoops(int count, LoopType type);
    Tween& SetLoopPingPong(int count = -1) { return SetLoops(count, LoopType::Yoyo); }
    Tween& SetLoopClamp(int count = -1) { return SetLoops(count, LoopType::Restart); }
    // Unscaled (real) time instead of the game's scaled time.
    Tween& SetRealtime(bool realtime = true);
    Tween& OnStart(std::function<void()> callback);
    // Gets the eased progress of the current cycle every frame the tween moves.
    Tween& OnUpdate(std::function<void(float)> callback);
    Tween& OnComplete(std::function<void()> callback);

    TweenHandle Handle() const { return _handle; }
    operator TweenHandle() const { return _handle; }

    // The tween's delay plus all its cycles; infinite for a tween that loops forever.
    float TotalDuration() const;

private:
    explicit Tween(TweenHandle handle) : _handle(handle) {}
    friend class TweenRunner;
    TweenHandle _handle;
};

} // namespace host
