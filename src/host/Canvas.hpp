#pragma once

#include "host/Component.hpp"
#include "host/Vector2.hpp"

#include <vector>

namespace host {

// The root of a screen-space overlay. Its world coordinates are screen pixels, origin at the bottom
// left, y up. Every frame before the input phase the canvas object is placed at the screen centre and
// scaled by `scaleFactor`, so that its children are laid out in reference-resolution units
// (1920x1080 by default) around the centre: the factor blends the width and height ratios
// geometrically by `matchWidthOrHeight` (0 = width, 1 = height).
//
// Contract: a canvas should sit on a root object; it registers itself while active and enabled.
// Canvases draw and take input in `sortingOrder`, then creation order (higher on top).
class Canvas : public Component {
public:
    static constexpr Vector2 DEFAULT_REFERENCE_RESOLUTION{1920.0f, 1080.0f};

    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { _referenceResolution = resolution; }
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    float scaleFactor() const { return _scaleFactor; }

    // Places and scales the canvas object for a window of `screenSize` pixels.
    void Layout(Vector2 screenSize);

    // The active canvases, bottom first.
    static std::vector<Canvas*> ActiveCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    float _matchWidthOrHeight = 0.5f;
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
};

} // namespace host
