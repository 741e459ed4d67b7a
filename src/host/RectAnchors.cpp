#include "host/RectAnchors.hpp"

#include <algorithm>

namespace host {

namespace {
bool InUnitRange(float value) {
    return value >= 0.0f && value <= 1.0f;
}
} // namespace

bool RectAnchors::IsValid() const {
    return InUnitRange(anchorMin.x) && InUnitRange(anchorMin.y) && InUnitRange(anchorMax.x) &&
           InUnitRange(anchorMax.y) && anchorMin.x <= anchorMax.x && anchorMin.y <= anchorMax.y;
}

Rect RectAnchors::Area(const Rect& frame) const {
    const Vector2 low = frame.Min() + anchorMin * frame.Size() + offsetMin;
    const Vector2 high = frame.Min() + anchorMax * frame.Size() + offsetMax;
    // Offsets that cross each other leave no room rather than a negative one.
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

RectAnchors::Placement RectAnchors::Place(const Rect& frame, Vector2 pivot, Vector2 size) const {
    const Rect area = Area(frame);
    if (!keepAspect) {
        return {area.Min() + pivot * area.Size(), area.Size(), 1.0f};
    }
    float scale = 0.0f;
    if (size.x > 0.0f && size.y > 0.0f) {
        scale = std::min(area.width / size.x, area.height / size.y);
    }
    const Vector2 scaled = size * scale;
    // The spare room is shared out at the pivot's fraction, so the pivot lands where it would on the
    // whole area: a centred pivot centres the object.
    const Vector2 corner = area.Min() + (area.Size() - scaled) * pivot;
    return {corner + pivot * scaled, size, scale};
}

void RectAnchors::SetArea(const Rect& frame, const Rect& area) {
    offsetMin = area.Min() - (frame.Min() + anchorMin * frame.Size());
    offsetMax = area.Max() - (frame.Min() + anchorMax * frame.Size());
}

} // namespace host
