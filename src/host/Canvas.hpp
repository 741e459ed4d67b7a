#pragma once

#include "host/Component.hpp"
#include "host/Rect.hpp"
#include "host/Vector2.hpp"

#include <vector>

namespace host {

// The root of a screen-space overlay. Its world coordinates are screen pixels, origin at the bottom
// left, y up. Every frame before the input phase the canvas object is placed at the screen centre and
// scaled by `scaleFactor`, the smaller of the width and height ratios of the window to the reference
// resolution (1920x1080 by default, turned a quarter to 1080x1920 on an upright window, one taller
// than wide): the canvas is then at least the reference size on both axes, so a panel laid out for the
// reference fits every window, and the rest of the window is extra room that anchored children
// stretch into (a phone's wider screen, a tablet's taller one).
//
// A unit is never smaller than `MIN_UNIT_DP` density-independent pixels (a dp is 1/160 inch, a pixel
// at `DEFAULT_DPI`), so that a control of `MIN_TOUCH_DP` / `MIN_UNIT_DP` units is a fingertip wide
// on any screen: on a small, dense screen the scale grows past the fit and the canvas is smaller
// than the reference, down to `MinCanvas` (a window of `MinWindowDp`). A window smaller still is
// `tooSmall`: the canvas keeps `MinCanvas` and the whole interface is scaled down with it.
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
    static constexpr float DEFAULT_DPI = 160.0f;
    static constexpr float MIN_TOUCH_DP = 48.0f;
    static constexpr float MIN_UNIT_DP = 0.4f;
    // The smallest canvas the screens are laid out for at a unit of `MIN_UNIT_DP`: 320x480 dp upright;
    // landscape, as tall turned, and as wide as the widest landscape popup (the settings) with its
    // margins.
    static constexpr Vector2 MIN_UPRIGHT_CANVAS{800.0f, 1200.0f};
    static constexpr Vector2 MIN_LANDSCAPE_CANVAS{1520.0f, 800.0f};

    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    float scaleFactor() const { return _scaleFactor; }
    // Whether the last layout was for an upright window (taller than wide).
    bool upright() const { return _upright; }
    // Whether the last window was under `MinWindowDp`, the interface scaled down to fit it.
    bool tooSmall() const { return _tooSmall; }
    // The safe area in the canvas object's local units (around its centre).
    Rect safeArea() const { return _safeArea; }

    // Places and scales the canvas object for a window of `screenSize` pixels at `dpi` whose safe area
    // is `safeArea` (screen pixels, origin bottom left), and lays the anchored objects out again when
    // either changed.
    void Layout(Vector2 screenSize, Rect safeArea, float dpi = DEFAULT_DPI);
    // The scale of a canvas of `referenceResolution` (landscape) on a window of `screenSize` at `dpi`.
    static float ScaleFactorFor(Vector2 screenSize, Vector2 referenceResolution, float dpi = DEFAULT_DPI);
    // A landscape size turned a quarter for an upright window of `screenSize`.
    static Vector2 Oriented(Vector2 landscape, Vector2 screenSize);
    // The smallest canvas for a window of `screenSize`'s orientation, and the window in dp it takes.
    static Vector2 MinCanvas(Vector2 screenSize);
    static Vector2 MinWindowDp(Vector2 screenSize) { return MinCanvas(screenSize) * MIN_UNIT_DP; }
    // Whether a window of `screenSize` at `dpi` is under `MinWindowDp`.
    static bool IsTooSmall(Vector2 screenSize, float dpi);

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
    bool _upright = false;
    bool _tooSmall = false;
    Rect _safeArea;
};

} // namespace host
