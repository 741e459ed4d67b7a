#pragma once

#include "host/Component.hpp"

namespace host {

class Object;

// Keeps what its object and everything below it draw, and the touches they take, inside the
// rectangle of a frame: its own object's, or that of an object given with `SetFrame` (an enlarged
// picture kept inside the board it sits on, while the board's other children may go beyond it).
// Nested clips keep the part inside all of them. A disabled clip has no effect.
//
// Lifecycle contract: the frame is the object itself or one of its ancestors, so it lives as long
// as the clip.
class RectClip : public Component {
public:
    void SetFrame(const Object* frame) { _frame = frame; }
    const Object& frame() const;

private:
    const Object* _frame = nullptr;
};

} // namespace host
