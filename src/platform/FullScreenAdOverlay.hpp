#pragma once

#include <functional>
#include <memory>
#include <string>

namespace host {
class Object;
}

namespace platform {

// A simulated full-screen advertisement: a panel over everything with a title, a countdown
// ("<root>/Countdown") and a close control ("<root>/CloseButton") that may be used at any time.
//
// Lifecycle: owned by the ad showing it; `Step` runs once per frame with the real-time delta.
// `onCountdownEnd` runs once when the countdown reaches zero, `onClose` when the close control is
// used (the overlay is already gone then). Destroying the overlay removes it without calling either.
class FullScreenAdOverlay {
public:
    FullScreenAdOverlay(const std::string& rootName, const std::string& title, double seconds,
                        std::function<void()> onCountdownEnd, std::function<void()> onClose);
    ~FullScreenAdOverlay();
    FullScreenAdOverlay(const FullScreenAdOverlay&) = delete;
    FullScreenAdOverlay& operator=(const FullScreenAdOverlay&) = delete;

    void Step(double deltaSeconds);
    bool IsOpen() const;
    bool CountdownEnded() const { return _left <= 0.0; }

private:
    void ShowCountdown();
    void Close();

    std::weak_ptr<host::Object> _root;
    double _left;
    std::function<void()> _onCountdownEnd;
    std::function<void()> _onClose;
};

} // namespace platform
