#pragma once

#include "host/Tween.hpp"

#include <functional>

namespace host {

// Lays tweens out one after another: each appended tween gets a delay that makes it start when the
// previous steps end. The layout is fixed when a step is appended, so build a sequence in one go;
// a tween that loops forever can only be the last step.
//
//   TweenSequence(mark).Append(Tween::Alpha(mark, 1, 0.2f)).AppendInterval(0.5f).Append(Tween::Alpha(mark, 0,
//   0.2f));
class TweenSequence {
public:
    TweenSequence() = default;

    TweenSequence& Append(TweenHandle tween);
    // Starts `tween` at `atSeconds` from the sequence's start, beside the other steps.
    TweenSequence& Insert(float atSeconds, TweenHandle tween);
    TweenSequence& AppendInterval(float seconds);
    // Runs `callback` on `target`'s behalf once the steps before it have ended; dropped silently when
    // `target` is destroyed first.
    TweenSequence& AppendCallback(Object* target, std::function<void()> callback);

    // The time from the sequence's start to the end of its last step.
    float Duration() const { return _cursor; }

private:
    float _cursor = 0.0f;
};

} // namespace host
