/*
 * Keeps tweens as records in a table of reusable slots, with a separate list of slot numbers in
 * creation order. Start fills a slot, and the builder then edits the record through Find. Advance
 * walks the list and has Step take each live tween through its delay, the capture of its start
 * value, easing and completion. Ending a tween only marks its record; Compact later drops it from
 * the list and frees the slot, but not while Advance is walking. Callbacks can call back into the
 * runner at any of these points, so Step works by slot number and serial.
 */
#include "host/TweenRunner.hpp"

// Sections: helpers; starting and looking up; the target's values; stepping one tween; advancing,
// ending and compacting; cancelling and queries.

#include "host/CanvasGroup.hpp"
#include "host/Debug.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/Time.hpp"
#include "host/Wait.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace host {

namespace {

// Process-wide, so that a handle never matches a tween of a later application either.
std::uint64_t nextSerial = 1;

// Does not clamp t, so an easing that overshoots carries through: from 0 to 10, a t of 1.1 gives
// 11.
float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// Used for both capturing and writing, so that both look for the graphic in the same order. Null
// when the target has neither.
Graphic* ColouredGraphic(Object& target) {
    if (auto* image = target.GetComponent<Image>()) {
        return image;
    }
    return target.GetComponent<Text>();
}

double Now(bool realtime) {
    return realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

} // namespace

// Starting and looking up: a handle's serial tells its tween from a later one in the same slot.

Tween TweenRunner::Start(Kind kind, Object* target, Vector3 to, Color toColor, float from, float duration,
                         std::function<void(float)> setter) {
    // The empty handle matches no record, so the options chained onto this builder have no effect.
    if (target == nullptr) {
        Debug::LogWarning("Tween: no target object; nothing moves");
        return Tween(TweenHandle{});
    }
    std::uint32_t index;
    // The table grows only when no slot is free. Growing can move every record, which breaks
    // references and pointers into it.
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        _records.emplace_back();
    }
    Record& record = _records[index];
    record.kind = kind;
    record.target = target->WeakPtr();
    // Kept for comparing addresses only and not dereferenced, since the object may be gone; access
    // to the target goes through the weak pointer.
    record.targetKey = target;
    record.serial = nextSerial++;
    record.to = to;
    record.toColor = toColor;
    record.fromValue = from;
    record.duration = duration < 0.0f ? 0.0f : duration;
    // A reused slot still holds the last tween's settings, so they go back to the defaults here.
    // The three callbacks need no reset, because End has cleared them.
    record.delay = 0.0f;
    record.loops = 1;
    record.loopType = LoopType::Restart;
    record.ease = Ease::Linear;
    record.realtime = false;
    record.started = false;
    record.ended = false;
    record.scaledStart = Time::timeAsDouble();
    record.unscaledStart = Time::unscaledTimeAsDouble();
    record.setter = std::move(setter);
    _order.push_back(index);
    return Tween(TweenHandle(index, record.serial));
}

TweenRunner::Record* TweenRunner::Find(const TweenHandle& handle) {
    if (!IsActive(handle)) {
        return nullptr;
    }
    // Use the pointer at once: a later Start may move the records.
    return &_records[handle.slot()];
}

bool TweenRunner::IsActive(const TweenHandle& handle) const {
    // Serials start at 1, so 0 marks a default handle.
    if (handle.serial() == 0 || handle.slot() >= _records.size()) {
        return false;
    }
    const Record& record = _records[handle.slot()];
    // If slot 3 held serial 7 and now holds serial 12, a handle with 7 no longer matches. Until
    // the slot is reused the old serial stays, so the ended flag is tested as well.
    return record.serial == handle.serial() && !record.ended;
}

float TweenRunner::TotalDuration(const TweenHandle& handle) const {
    if (!IsActive(handle)) {
        return 0.0f;
    }
    const Record& record = _records[handle.slot()];
    if (record.loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    // A delay of 0.5 and four cycles of 0.25 give 1.5.
    return record.delay + record.duration * static_cast<float>(record.loops);
}

void TweenRunner::FinishIfInstant(const TweenHandle& handle) {
    // Called as the builder goes away, because only then are the delay, ease and callbacks
    // settled. Compact does nothing if this happens inside Advance, which compacts at its own end.
    const Record* record = Find(handle);
    if (record != nullptr && !record->started && record->duration <= 0.0f && record->delay <= 0.0f) {
        Step(handle.slot());
        Compact();
    }
}

// The target's values: read when the tween starts, after its delay, and written at every step.

void TweenRunner::CaptureStart(Record& record, Object& target) {
    switch (record.kind) {
    case Kind::Move:
        record.from = target.position();
        break;
    case Kind::MoveLocal:
    case Kind::MoveLocalX:
    case Kind::MoveLocalY:
        // The single-axis kinds store the whole vector too, but Apply reads only their own
        // component.
        record.from = target.localPosition();
        break;
    case Kind::Scale:
    case Kind::ScaleX:
    case Kind::ScaleY:
        record.from = Vector3(target.localScale());
        break;
    case Kind::Rotate:
        record.from = {target.localRotation(), 0.0f, 0.0f};
        break;
    case Kind::ColorTo:
    case Kind::Alpha:
        if (const Graphic* graphic = ColouredGraphic(target)) {
            record.fromColor = graphic->color();
        } else {
            Debug::LogWarning("Tween: a colour tween needs an image or a text", target.name());
        }
        break;
    case Kind::AlphaCanvas:
        if (const auto* group = target.GetComponent<CanvasGroup>()) {
            record.from = {group->alpha(), 0.0f, 0.0f};
        } else {
            Debug::LogWarning("Tween: an opacity tween needs a canvas group", target.name());
        }
        break;
    case Kind::Value:
        break;
    }
}

void TweenRunner::Apply(Record& record, Object& target, float eased) {
    switch (record.kind) {
    case Kind::Move:
        target.SetPosition(Vector3::Lerp(record.from, record.to, eased));
        break;
    case Kind::MoveLocal:
        target.SetLocalPosition(Vector3::Lerp(record.from, record.to, eased));
        break;
    case Kind::MoveLocalX: {
        // Starts from the current position and replaces one component, so that an x and a y tween
        // can run on the same target together.
        Vector3 position = target.localPosition();
        position.x = Lerp(record.from.x, record.to.x, eased);
        target.SetLocalPosition(position);
        break;
    }
    case Kind::MoveLocalY: {
        Vector3 position = target.localPosition();
        // The start comes from y but the end from x, where the builder puts a single number.
        position.y = Lerp(record.from.y, record.to.x, eased);
        target.SetLocalPosition(position);
        break;
    }
    case Kind::Scale:
        target.SetLocalScale(Vector2::Lerp(record.from.XY(), record.to.XY(), eased));
        break;
    case Kind::ScaleX: {
        Vector2 scale = target.localScale();
        scale.x = Lerp(record.from.x, record.to.x, eased);
        target.SetLocalScale(scale);
        break;
    }
    case Kind::ScaleY: {
        Vector2 scale = target.localScale();
        scale.y = Lerp(record.from.y, record.to.x, eased);
        target.SetLocalScale(scale);
        break;
    }
    case Kind::Rotate:
        target.SetLocalRotation(Lerp(record.from.x, record.to.x, eased));
        break;
    case Kind::ColorTo:
        // Looked up again at every step. If there is none, the write is skipped but the tween
        // still runs on to its completion.
        if (Graphic* graphic = ColouredGraphic(target)) {
            graphic->SetColor(Color::Lerp(record.fromColor, record.toColor, eased));
        }
        break;
    case Kind::Alpha:
        if (Graphic* graphic = ColouredGraphic(target)) {
            // Only the alpha is taken from the capture; the rest is the graphic's present colour,
            // which may have changed since.
            graphic->SetColor(graphic->color().WithAlpha(Lerp(record.fromColor.a, record.to.x, eased)));
        }
        break;
    case Kind::AlphaCanvas:
        if (auto* group = target.GetComponent<CanvasGroup>()) {
            group->SetAlpha(Lerp(record.from.x, record.to.x, eased));
        }
        break;
    case Kind::Value:
        if (record.setter) {
            record.setter(Lerp(record.fromValue, record.to.x, eased));
        }
        break;
    }
}

// One tween through its delay, start, progress and completion.

bool TweenRunner::Step(std::uint32_t index) {
    // Remembered so that, after a callback, the step can tell whether the slot still holds the
    // same tween.
    const std::uint64_t serial = _records[index].serial;
    // The lock keeps the target alive for the whole step, callbacks included.
    const std::shared_ptr<Object> target = _records[index].target.lock();
    if (!target) {
        // The target is gone: end without a word or a callback.
        End(index);
        return false;
    }
    // Computed afresh from the creation time on the chosen clock, not summed up step by step.
    const double elapsed =
        Now(_records[index].realtime) -
        (_records[index].realtime ? _records[index].unscaledStart : _records[index].scaledStart);
    // A frame that falls short of the delay by no more than TIME_EPSILON counts as having reached
    // it.
    if (elapsed + Wait::TIME_EPSILON < _records[index].delay) {
        return true;
    }
    if (!_records[index].started) {
        _records[index].started = true;
        CaptureStart(_records[index], *target);
        if (_records[index].onStart) {
            // Callbacks may start tweens (growing the table) or cancel this one: look it up again after.
            const std::function<void()> onStart = _records[index].onStart;
            // Runs a copy, because the stored function may be moved by a growing table or cleared
            // by a cancel while it is running.
            onStart();
            // A cancelled tween shows as ended. Outside Advance its slot may even have been freed
            // and given to a new tween, which only the serial reveals.
            if (_records[index].serial != serial || _records[index].ended) {
                return false;
            }
        }
    }

    Record& record = _records[index];
    // Never below zero: the delay test above allows for rounding.
    const double active = std::max(elapsed - record.delay, 0.0);
    bool finished = false;
    int cycle = 0;
    double progress = 1.0;
    // Avoids dividing by zero. Progress stays at 1 and the last cycle is taken; even an endless
    // tween finishes here.
    if (record.duration <= 0.0f) {
        finished = true;
        cycle = record.loops > 0 ? record.loops - 1 : 0;
    } else {
        const double cycles = active / record.duration;
        // The same as testing active time plus the margin against loops times duration. Three
        // cycles of 0.5 finish at 1.5, on cycle 2 with progress exactly 1.
        if (record.loops >= 0 && cycles + Wait::TIME_EPSILON / record.duration >= record.loops) {
            finished = true;
            cycle = record.loops > 0 ? record.loops - 1 : 0;
        } else {
            // With a duration of 0.5 and 0.75 active, cycles is 1.5: cycle 1, halfway through.
            cycle = static_cast<int>(std::floor(cycles));
            progress = cycles - cycle;
        }
    }
    // Odd cycles run backwards, so a Yoyo of two cycles ends on cycle 1 with progress 0, back at
    // the start value.
    if (record.loopType == LoopType::Yoyo && cycle % 2 == 1) {
        progress = 1.0 - progress;
    }
    const float eased = Easing::Evaluate(record.ease, static_cast<float>(progress));
    Apply(record, *target, eased);
    if (_records[index].onUpdate) {
        const std::function<void(float)> onUpdate = _records[index].onUpdate;
        onUpdate(eased);
        if (_records[index].serial != serial || _records[index].ended) {
            return false;
        }
    }
    if (!finished) {
        return true;
    }
    // Taken out first, since End clears it. Calling it after End means the tween already counts as
    // ended and the callback may start another on the same target.
    std::function<void()> onComplete = std::move(_records[index].onComplete);
    End(index);
    if (onComplete) {
        onComplete();
    }
    return false;
}

// Advancing every tween; ended records are compacted only once no step is running.

void TweenRunner::Advance() {
    // While this is above zero, Compact leaves the list and the free slots alone, so positions
    // stay valid during the walk.
    ++_iterating;
    // Fixed before the loop: tweens started by callbacks are appended beyond it. Walking by
    // position also survives the list being reallocated.
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = _order[i];
        // An earlier step's callback may have ended this tween, and its entry stays listed until
        // Compact.
        if (!_records[index].ended) {
            Step(index);
        }
    }
    --_iterating;
    Compact();
}

void TweenRunner::End(std::uint32_t index) {
    // Call this only for a record that has not ended, or _endedInOrder counts it twice and
    // ActiveCount comes out too low.
    Record& record = _records[index];
    record.ended = true;
    record.target.reset();
    record.targetKey = nullptr;
    // Releases whatever the callbacks captured.
    record.setter = nullptr;
    record.onStart = nullptr;
    record.onUpdate = nullptr;
    record.onComplete = nullptr;
    ++_endedInOrder;
}

void TweenRunner::Compact() {
    if (_iterating > 0 || _endedInOrder == 0) {
        return;
    }
    // The remaining entries keep their relative order, which preserves stepping in creation order.
    std::erase_if(_order, [this](std::uint32_t index) {
        if (_records[index].ended) {
            _free.push_back(index);
            return true;
        }
        return false;
    });
    _endedInOrder = 0;
}

// Cancelling and queries.

void TweenRunner::Cancel(const TweenHandle& handle) {
    if (IsActive(handle)) {
        End(handle.slot());
        Compact();
    }
}

void TweenRunner::Cancel(const Object* target) {
    if (target == nullptr) {
        return;
    }
    // End leaves the list itself unchanged, so it can be called within this loop; the entries are
    // removed afterwards.
    for (const std::uint32_t index : _order) {
        if (!_records[index].ended && _records[index].targetKey == target) {
            End(index);
        }
    }
    Compact();
}

void TweenRunner::CancelEverything() {
    // Completion callbacks are dropped by End, not run.
    for (const std::uint32_t index : _order) {
        if (!_records[index].ended) {
            End(index);
        }
    }
    Compact();
}

bool TweenRunner::IsTweening(const Object* target) const {
    for (const std::uint32_t index : _order) {
        const Record& record = _records[index];
        // A destroyed target's tween stays unended until its next step, and a new object could
        // take the same address, so the weak pointer must be checked too.
        if (!record.ended && record.targetKey == target && !record.target.expired()) {
            return true;
        }
    }
    return false;
}

} // namespace host
