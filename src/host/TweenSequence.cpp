/*
 * Schedules steps by writing start delays into tweens already live in the application's
 * TweenRunner; `_cursor` keeps the latest end so far, which is where Append puts the next step.
 */
#include "host/TweenSequence.hpp"

#include "host/Application.hpp"
#include "host/Debug.hpp"

#include <algorithm>
#include <cmath>

namespace host {

TweenSequence& TweenSequence::Insert(float atSeconds, TweenHandle tween) {
    if (std::isinf(atSeconds)) {
        Debug::LogError("TweenSequence: a step after a tween that loops forever never starts");
        return *this;
    }
    // Adds to the tween's own delay: 0.2 s inserted at 1 s starts at 1.2 s. An ended tween isn't
    // found and leaves the cursor alone.
    if (auto* record = Application::Current().tweens().Find(tween)) {
        record->delay += atSeconds;
        _cursor = std::max(_cursor, Application::Current().tweens().TotalDuration(tween));
    }
    return *this;
}

TweenSequence& TweenSequence::Append(TweenHandle tween) {
    return Insert(_cursor, tween);
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    _cursor += std::max(seconds, 0.0f);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Object* target, std::function<void()> callback) {
    return Append(Tween::Value(target, 0.0f, 0.0f, 0.0f, {}).OnComplete(std::move(callback)));
}

} // namespace host
