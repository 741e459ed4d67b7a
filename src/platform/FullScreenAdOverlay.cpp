#include "platform/FullScreenAdOverlay.hpp"

#include "host/Object.hpp"
#include "host/Text.hpp"
#include "platform/OverlayFactory.hpp"

#include <cmath>

namespace platform {

namespace {

constexpr double EPSILON = 1e-6;
constexpr float CLOSE_SIDE = 110.0f;
constexpr float CLOSE_MARGIN = 60.0f;

} // namespace

FullScreenAdOverlay::FullScreenAdOverlay(const std::string& rootName, const std::string& title,
                                         double seconds, std::function<void()> onCountdownEnd,
                                         std::function<void()> onClose)
    : _left(seconds), _onCountdownEnd(std::move(onCountdownEnd)), _onClose(std::move(onClose)) {
    host::Object* root = OverlayFactory::CreateRoot(rootName);
    OverlayFactory::AddBlocker(root, {0.02f, 0.02f, 0.02f, 0.97f});
    OverlayFactory::AddLabel(root, "Title", title, {0.0f, 120.0f}, {1400.0f, 90.0f}, 64);
    OverlayFactory::AddLabel(root, "Countdown", "", {0.0f, 0.0f}, {1400.0f, 70.0f});
    host::Object* close = OverlayFactory::AddButton(root, "CloseButton", "X", {}, {CLOSE_SIDE, CLOSE_SIDE},
                                                    [this] { Close(); });
    // In the safe area's top right corner, clear of its edge, on every window shape.
    close->SetInsideSafeArea(true);
    close->Pin({1.0f, 1.0f}, {-CLOSE_MARGIN - CLOSE_SIDE / 2.0f, -CLOSE_MARGIN - CLOSE_SIDE / 2.0f});
    // As on a phone, the back key closes an advertisement as its close control does.
    OverlayFactory::TakeBackKey(root, [this] { Close(); });
    _root = root->WeakPtr();
    ShowCountdown();
}

FullScreenAdOverlay::~FullScreenAdOverlay() {
    OverlayFactory::Close(_root);
}

bool FullScreenAdOverlay::IsOpen() const {
    return OverlayFactory::IsOpen(_root);
}

void FullScreenAdOverlay::Step(double deltaSeconds) {
    if (!IsOpen() || CountdownEnded()) {
        return;
    }
    _left -= deltaSeconds;
    if (_left <= EPSILON) {
        _left = 0.0;
    }
    ShowCountdown();
    if (CountdownEnded() && _onCountdownEnd) {
        // Taken out first: the owner may end the overlay from inside the call.
        const std::function<void()> onCountdownEnd = std::move(_onCountdownEnd);
        onCountdownEnd();
    }
}

// Rounds up, so 4.2 seconds left reads "5". Taking EPSILON off first makes 3.0000001 read "3" and
// not "4". A missing root or label is skipped.
void FullScreenAdOverlay::ShowCountdown() {
    const std::shared_ptr<host::Object> root = _root.lock();
    host::Object* countdown = root ? root->Find("Countdown") : nullptr;
    if (auto* text = countdown ? countdown->GetComponent<host::Text>() : nullptr) {
        text->SetText(CountdownEnded() ? "Finished"
                                       : std::to_string(static_cast<int>(std::ceil(_left - EPSILON))));
    }
}

void FullScreenAdOverlay::Close() {
    OverlayFactory::Close(_root);
    // Taken out first: the owner usually destroys the overlay from inside the call.
    const std::function<void()> onClose = std::move(_onClose);
    if (onClose) {
        onClose();
    }
}

} // namespace platform
