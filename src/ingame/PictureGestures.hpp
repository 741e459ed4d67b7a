#pragma once

#include "host/PointerReceiver.hpp"
#include "host/Vector2.hpp"

#include <functional>

// Hands the gestures on a board's picture (or on a child graphic without a receiver of its own) to
// their listeners, with screen positions: a tap to the board's hit test; a double tap, a drag and a
// pinch or wheel zoom to the boards' zoom. A press that became a drag or a pinch is no tap (see
// `host::PointerReceiver`), so panning a zoomed picture never counts as a tap on it.
//
// Lifecycle contract: listeners run in the input phase, only while the component is active and
// enabled; a gesture without a listener is dropped. A listener may do anything but replace listeners.
class PictureGestures : public host::PointerReceiver {
public:
    using PointListener = std::function<void(host::Vector2 screenPosition)>;
    using DragListener = std::function<void(host::Vector2 from, host::Vector2 to)>;
    using ZoomListener = std::function<void(host::Vector2 screenCentre, float factor)>;

    void SetTapListener(PointListener listener) { _onTap = std::move(listener); }
    void SetZoomListeners(PointListener onDoubleTap, DragListener onDrag, ZoomListener onZoom);

    void OnTap(host::Vector2 screenPosition) override;
    void OnDoubleTap(host::Vector2 screenPosition) override;
    void OnDrag(host::Vector2 from, host::Vector2 to) override;
    void OnZoom(host::Vector2 screenCentre, float factor) override;

private:
    PointListener _onTap;
    PointListener _onDoubleTap;
    DragListener _onDrag;
    ZoomListener _onZoom;
};
