#include "host/Canvas.hpp"

#include "host/Object.hpp"

#include <algorithm>

namespace host {

namespace {
// Registered while active and enabled; the scene tears every canvas down (OnDisable) before it goes.
std::vector<Canvas*> activeCanvases;
// Whether `activeCanvases` must be sorted before it is read.
bool unsorted = false;
} // namespace

namespace {

bool IsUpright(Vector2 screenSize) {
    return screenSize.y > screenSize.x;
}

float Fit(Vector2 screenSize, Vector2 size) {
    return std::min(screenSize.x / size.x, screenSize.y / size.y);
}

// Pixels of a unit of `MIN_UNIT_DP` at `dpi`.
float MinUnitPixels(float dpi) {
    return Canvas::MIN_UNIT_DP * dpi / Canvas::DEFAULT_DPI;
}

} // namespace

Vector2 Canvas::Oriented(Vector2 landscape, Vector2 screenSize) {
    return IsUpright(screenSize) ? Vector2{landscape.y, landscape.x} : landscape;
}

Vector2 Canvas::MinCanvas(Vector2 screenSize) {
    return IsUpright(screenSize) ? MIN_UPRIGHT_CANVAS : MIN_LANDSCAPE_CANVAS;
}

float Canvas::ScaleFactorFor(Vector2 screenSize, Vector2 referenceResolution, float dpi) {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f || !(dpi > 0.0f)) {
        return 1.0f;
    }
    const float fit = Fit(screenSize, Oriented(referenceResolution, screenSize));
    // A unit as small as a fingertip allows, but never so large that the smallest canvas leaves the
    // window: below that size the interface is scaled down instead.
    const float smallest = Fit(screenSize, MinCanvas(screenSize));
    return std::max(fit, std::min(MinUnitPixels(dpi), smallest));
}

bool Canvas::IsTooSmall(Vector2 screenSize, float dpi) {
    return screenSize.x > 0.0f && screenSize.y > 0.0f && dpi > 0.0f &&
           Fit(screenSize, MinCanvas(screenSize)) < MinUnitPixels(dpi) * (1.0f - 1e-4f);
}

void Canvas::Layout(Vector2 screenSize, Rect safeArea, float dpi) {
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return;
    }
    _scaleFactor = ScaleFactorFor(screenSize, _referenceResolution, dpi);
    _upright = IsUpright(screenSize);
    _tooSmall = IsTooSmall(screenSize, dpi);
    const Vector2 centre = screenSize * 0.5f;
    const Rect safe{(safeArea.x - centre.x) / _scaleFactor, (safeArea.y - centre.y) / _scaleFactor,
                    safeArea.width / _scaleFactor, safeArea.height / _scaleFactor};
    Object* object = gameObject();
    object->SetLocalPosition({centre.x, centre.y, 0.0f});
    object->SetLocalScale({_scaleFactor, _scaleFactor});
    object->SetLocalRotation(0.0f);
    object->SetPivot({0.5f, 0.5f});
    const bool safeAreaMoved = safe != _safeArea;
    _safeArea = safe;
    const Vector2 size = screenSize / _scaleFactor;
    if (size != object->size()) {
        // Every anchored object whose frame changed is placed again, parents first.
        object->SetSize(size);
    }
    if (safeAreaMoved) {
        // Safe-area frames may sit anywhere in the tree, under parents that kept their size.
        object->RelayoutSafeAreas();
    }
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    if (unsorted) {
        // Instance ids are unique, so the order is total and a plain sort (which needs no buffer,
        // unlike a stable one) gives the one result.
        std::sort(activeCanvases.begin(), activeCanvases.end(), [](const Canvas* a, const Canvas* b) {
            if (a->_sortingOrder != b->_sortingOrder) {
                return a->_sortingOrder < b->_sortingOrder;
            }
            return a->gameObject()->InstanceId() < b->gameObject()->InstanceId();
        });
        unsorted = false;
    }
    return activeCanvases;
}

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    unsorted = true;
}

void Canvas::OnEnable() {
    activeCanvases.push_back(this);
    unsorted = true;
}

void Canvas::OnDisable() {
    std::erase(activeCanvases, this);
}

} // namespace host
