#pragma once

#include "host/Color.hpp"
#include "util/BaseObject.hpp"

// An authoring marker: in the authoring tool's scene view a sphere of `_size` in `_color` at the
// object, and a ray along its forward direction when `isRay`. It does nothing in the running game,
// which has no scene view; it keeps its settings for the authored content.
class MyGizmos : public BaseObject {
public:
    host::Color _color = host::Color::red;
    float _size = 0.2f;
    bool isRay = false;

protected:
    void Dispose() override {}
};
