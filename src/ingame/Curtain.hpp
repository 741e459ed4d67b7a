#pragma once

#include "host/Component.hpp"
#include "ingame/CurtainDirection.hpp"

namespace host {
class Object;
}

// A sliding cover over one board. At local x = 0 it covers the board; at x = ±D, with D the cover's
// width plus `_sideOffset` on each side, it is fully off the board on that side.
//
// Lifecycle contract: the owner sets the cover (`SetRoot`) before the first call. Each call cancels
// the cover's running slide first, so the latest call wins. Slides run on real time and are linear.
class Curtain : public host::Component {
public:
    static constexpr float DEFAULT_SIDE_OFFSET = 300.0f;

    void SetRoot(host::Object* root) { _root = root; }
    void SetSideOffset(float sideOffset) { _sideOffset = sideOffset; }
    host::Object* root() const { return _root; }

    // Covers the board at once.
    void Show();
    // Uncovers it at once (the cover waits off the board on the left).
    void Hide();
    // Slides in from off-board: `ShowFrom(RIGHT, t)` comes in from the left side (x = -D), `LEFT` from
    // the right.
    void ShowFrom(CurtainDirection from, float time);
    // Slides out to the side `to`.
    void HideTo(CurtainDirection to, float time);

private:
    // The distance at which the cover is fully off its board.
    float OffDistance() const;
    void Place(float x);

    host::Object* _root = nullptr;
    float _sideOffset = DEFAULT_SIDE_OFFSET;
};
