/*
 * Turns the builder calls into records of the current application's TweenRunner. The static
 * methods start a tween at once and return a builder that holds only a handle. Each setter looks
 * the record up again through that handle, so a setter on an ended tween changes nothing and still
 * returns the builder for chaining. When the builder is destroyed, a tween without duration or
 * delay is finished on the spot.
 */
#include "host/Tween.hpp"

#include "host/Application.hpp"

#include <cassert>

namespace host {

namespace {

// Needs a current application. Of the callers here, only the destructor asks for one first.
TweenRunner& Runner() {
    return Application::Current().tweens();
}

// For kinds driven by one number: the end value travels in x, even for the y axis, and the runner
// reads it from there.
Tween StartOne(TweenRunner::Kind kind, Object* target, float to, float duration) {
    return Runner().Start(kind, target, {to, 0.0f, 0.0f}, {}, 0.0f, duration, {});
}

} // namespace

Tween Tween::Move(Object* target, Vector3 to, float duration) {
    return Runner().Start(TweenRunner::Kind::Move, target, to, {}, 0.0f, duration, {});
}

Tween Tween::MoveLocal(Object* target, Vector3 to, float duration) {
    return Runner().Start(TweenRunner::Kind::MoveLocal, target, to, {}, 0.0f, duration, {});
}

Tween Tween::MoveLocalX(Object* target, float to, float duration) {
    return StartOne(TweenRunner::Kind::MoveLocalX, target, to, duration);
}

Tween Tween::MoveLocalY(Object* target, float to, float duration) {
    return StartOne(TweenRunner::Kind::MoveLocalY, target, to, duration);
}

Tween Tween::Scale(Object* target, Vector2 to, float duration) {
    return Runner().Start(TweenRunner::Kind::Scale, target, Vector3(to), {}, 0.0f, duration, {});
}

Tween Tween::ScaleX(Object* target, float to, float duration) {
    return StartOne(TweenRunner::Kind::ScaleX, target, to, duration);
}

Tween Tween::ScaleY(Object* target, float to, float duration) {
    return StartOne(TweenRunner::Kind::ScaleY, target, to, duration);
}

Tween Tween::Rotate(Object* target, float toDegrees, float duration) {
    return StartOne(TweenRunner::Kind::Rotate, target, toDegrees, duration);
}

Tween Tween::ColorTo(Object* target, Color to, float duration) {
    return Runner().Start(TweenRunner::Kind::ColorTo, target, {}, to, 0.0f, duration, {});
}

Tween Tween::Alpha(Object* target, float to, float duration) {
    return StartOne(TweenRunner::Kind::Alpha, target, to, duration);
}

Tween Tween::AlphaCanvas(Object* target, float to, float duration) {
    return StartOne(TweenRunner::Kind::AlphaCanvas, target, to, duration);
}

Tween Tween::Value(Object* target, float from, float to, float duration, std::function<void(float)> setter) {
    // The start value is passed in here because there is no property of the target to read it from
    // later.
    return Runner().Start(TweenRunner::Kind::Value, target, {to, 0.0f, 0.0f}, {}, from, duration,
                          std::move(setter));
}

void Tween::Cancel(const Object* target) {
    Runner().Cancel(target);
}

bool Tween::IsTweening(const Object* target) {
    return Runner().IsTweening(target);
}

Tween::Tween(Tween&& other) noexcept : _handle(other._handle) {
    // Emptied so that the moved-from builder's destructor finds no tween and cannot finish it
    // before the new builder has set its options.
    other._handle = TweenHandle{};
}

Tween::~Tween() {
    // A builder may outlive the application, and then there is no runner left to ask.
    if (Application::HasCurrent()) {
        Runner().FinishIfInstant(_handle);
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* record = Runner().Find(_handle)) {
        record->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* record = Runner().Find(_handle)) {
        // The delay counts from the tween's creation, not from this call.
        record->delay = seconds < 0.0f ? 0.0f : seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* record = Runner().Find(_handle)) {
        // Any negative count is stored as -1, which the runner takes as endless. A count of 0 ends
        // at the first step after the delay, on the end value.
        record->loops = count < 0 ? -1 : count;
        record->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealtime(bool realtime) {
    if (auto* record = Runner().Find(_handle)) {
        record->realtime = realtime;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* record = Runner().Find(_handle)) {
        // Replaces an earlier callback; only one of each sort is kept.
        record->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> callback) {
    if (auto* record = Runner().Find(_handle)) {
        record->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* record = Runner().Find(_handle)) {
        record->onComplete = std::move(callback);
    }
    return *this;
}

float Tween::TotalDuration() const {
    return Runner().TotalDuration(_handle);
}

} // namespace host
