/*
 * Gives the clip's frame, its own object unless another was set.
 */
#include "host/RectClip.hpp"

#include "host/Object.hpp"

namespace host {

const Object& RectClip::frame() const {
    return _frame != nullptr ? *_frame : *gameObject();
}

} // namespace host
