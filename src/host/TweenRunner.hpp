#pragma once

#include "host/Color.hpp"
#include "host/Easing.hpp"
#include "host/Tween.hpp"
#include "host/TweenHandle.hpp"
#include "host/Vector3.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace host {

class Object;

// Owns the running tweens and advances them once per frame, in creation order (`Advance`, the tween
// phase). Tweens started during `Advance` move from the next frame on. Storage is reused.
class TweenRunner {
public:
    enum class Kind {
        Move,
        MoveLocal,
        MoveLocalX,
        MoveLocalY,
        Scale,
        ScaleX,
        ScaleY,
        Rotate,
        ColorTo,
        Alpha,
        AlphaCanvas,
        Value
    };

    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    Tween Start(Kind kind, Object* target, Vector3 to, Color toColor, float from, float duration,
                std::function<void(float)> setter);
    void Advance();
    void Cancel(const TweenHandle& handle);
    void Cancel(const Object* target);
    void CancelEverything();
    bool IsActive(const TweenHandle& handle) const;
    bool IsTweening(const Object* target) const;
    std::size_t ActiveCount() const { return _order.size() - _endedInOrder; }

    // The builder's settings, applied to a live tween (ignored for an ended one).
    struct Record;
    Record* Find(const TweenHandle& handle);
    // Finishes a zero-length tween at once (see `Tween`).
    void FinishIfInstant(const TweenHandle& handle);
    float TotalDuration(const TweenHandle& handle) const;

    struct Record {
        Kind kind = Kind::Value;
        std::weak_ptr<Object> target;
        const Object* targetKey = nullptr;
        std::uint64_t serial = 0;
        Vector3 to;
        Color toColor;
        Vector3 from;
        Color fromColor;
        float fromValue = 0.0f;
        float duration = 0.0f;
        float delay = 0.0f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::Linear;
        bool realtime = false;
        bool started = false;
        bool ended = true;
        // Both clocks at creation: `SetRealtime` may come after.
        double scaledStart = 0.0;
        double unscaledStart = 0.0;
        std::function<void(float)> setter;
        std::function<void()> onStart;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
    };

private:
    // Moves one tween to the current time; false once it has ended.
    bool Step(std::uint32_t index);
    void CaptureStart(Record& record, Object& target);
    void Apply(Record& record, Object& target, float eased);
    void End(std::uint32_t index);
    void Compact();

    std::vector<Record> _records;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _order;
    std::size_t _endedInOrder = 0;
    int _iterating = 0;
};

} // namespace host
