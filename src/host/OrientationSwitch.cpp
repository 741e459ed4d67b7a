/*
 * Funnels a new arrangement, activation and the frame update into one check, which calls the
 * arrangement only when the orientation or the size differs from the last run.
 */
#include "host/OrientationSwitch.hpp"

#include "host/Canvas.hpp"
#include "host/Object.hpp"

#include <cassert>

namespace host {

void OrientationSwitch::SetArrange(Arrange arrange) {
    assert(arrange && "an orientation switch needs its arrangement");
    _arrange = std::move(arrange);
    // An empty value equals neither true nor false, so Apply runs the new arrangement even at an
    // unchanged orientation and size.
    _upright.reset();
    Apply();
}

void OrientationSwitch::OnEnable() {
    Apply();
}

void OrientationSwitch::Update() {
    Apply();
}

const Canvas* OrientationSwitch::FindCanvas() const {
    for (const Object* object = gameObject(); object != nullptr; object = object->parent()) {
        if (const auto* canvas = object->GetComponent<Canvas>(); canvas != nullptr) {
            return canvas;
        }
    }
    return nullptr;
}

void OrientationSwitch::Apply() {
    if (!_arrange) {
        return;
    }
    const Canvas* canvas = FindCanvas();
    const bool upright = canvas != nullptr && canvas->upright();
    const Vector2 size = gameObject()->size();
    if (_upright == upright && _size == size) {
        return;
    }
    // Stored before the call, so upright() already answers for the new orientation inside the
    // arrangement.
    _upright = upright;
    _size = size;
    _arrange(upright, size);
}

} // namespace host
