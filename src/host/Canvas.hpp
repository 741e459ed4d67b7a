#pragma once

#include "host/Component.hpp"
#include "host/Rect.hpp"
#include "host/Vector2.hpp"

#include <vector>

namespace host {

// The root of a screen-space overlay. Its world coordinates are screen pixels, origin at the bottom
// left, y up. Every frame before the input phase the canvas object is placed at the screen centre and
// scaled by `scaleFactor`, the smaller of the width and height ratios of the window to the reference
// resolution (1920x1080 by default): the canvas is then at least the reference size on both axes, so a
// panel laid out for the reference fits every window, and the rest of the window is extra room that
// anchored children stretch into (a phone's wider screen, a tablet's taller one).
//
// The safe area is the part of the window clear of a phone's notch and rounded corners, in the canvas's
// local units; objects laid out `insideSafeArea` take it as their frame (see `Object`).
//
// Contract: a canvas should sit on a root object; it registers itself while active and enabled.
// Canvases draw and take input in `sortingOrder`, then creation order (higher on top). `Layout` costs
// nothing when the window and its safe area keep their size.
class Canvas : public Component {
public:
    static constexpr Vector2 DEFAULT_REFERENCE_RESOLUTION{1920.0f, 1080.0f};

    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    float scaleFactor() const { return _scaleFactor; }
    // The safe area in the canvas object's local units (around its centre).
    Rect safeArea() const { return _safeArea; }

    // Places and scales the canvas object for a window of `screenSize` pixels whose safe area is
    // `safeArea` (screen pixels, origin bottom left), and lays the anchored objects out again when
    // either changed.
    void Layout(Vector2 screenSize, Rect safeArea);
    // The scale of a canvas of `referenceResolution` on a window of `screenSize`.
    static float ScaleFactorFor(Vector2 screenSize, Vector2 referenceResolution);

    // The active canvases, bottom first. The list is kept and sorted again only after a canvas came,
    // went or changed its order, so reading it costs nothing; the reference holds until then (copy it
    // to walk it while canvases may be enabled or disabled).
    static const std::vector<Canvas*>& ActiveCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
    Rect _safeArea;
};

} // namespace host
