#include "host/Canvas.hpp"

#include "host/Object.hpp"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
// Registered while active and enabled; the scene tears every canvas down (OnDisable) before it goes.
std::vector<Canvas*> activeCanvases;
} // namespace

void Canvas::Layout(Vector2 screenSize) {
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return;
    }
    const float widthLog = std::log(screenSize.x / _referenceResolution.x);
    const float heightLog = std::log(screenSize.y / _referenceResolution.y);
    _scaleFactor = std::exp(widthLog + (heightLog - widthLog) * std::clamp(_matchWidthOrHeight, 0.0f, 1.0f));
    Object* object = gameObject();
    object->SetLocalPosition({screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f});
    object->SetLocalScale({_scaleFactor, _scaleFactor});
    object->SetLocalRotation(0.0f);
    object->SetSize(screenSize / _scaleFactor);
    object->SetPivot({0.5f, 0.5f});
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> sorted = activeCanvases;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) {
            return a->_sortingOrder < b->_sortingOrder;
        }
        return a->gameObject()->InstanceId() < b->gameObject()->InstanceId();
    });
    return sorted;
}

void Canvas::OnEnable() {
    activeCanvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(activeCanvases, this);
}

} // namespace host
