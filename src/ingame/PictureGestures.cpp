/*
 * Passes each tap, double tap, drag and zoom on to the listener stored for it, with its arguments
 * unchanged; a gesture whose listener is empty is dropped.
 */
#include "ingame/PictureGestures.hpp"

// Replaces all three listeners together; an empty function switches that gesture off.
void PictureGestures::SetZoomListeners(PointListener onDoubleTap, DragListener onDrag, ZoomListener onZoom) {
    _onDoubleTap = std::move(onDoubleTap);
    _onDrag = std::move(onDrag);
    _onZoom = std::move(onZoom);
}

void PictureGestures::OnTap(host::Vector2 screenPosition) {
    if (_onTap) {
        _onTap(screenPosition);
    }
}

void PictureGestures::OnDoubleTap(host::Vector2 screenPosition) {
    if (_onDoubleTap) {
        _onDoubleTap(screenPosition);
    }
}

void PictureGestures::OnDrag(host::Vector2 from, host::Vector2 to) {
    if (_onDrag) {
        _onDrag(from, to);
    }
}

void PictureGestures::OnZoom(host::Vector2 screenCentre, float factor) {
    if (_onZoom) {
        _onZoom(screenCentre, factor);
    }
}
