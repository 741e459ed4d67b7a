#pragma once

#include "host/Component.hpp"
#include "ingame/CurtainDirection.hpp"

namespace host {
class CanvasGroup;
class Object;
} // namespace host

// A sliding cover over one board. At local x = 0 it covers the board; at x = ±D, with D the cover's
// width plus `_sideOffset` on each side, it is fully off the board on that side.
//
// Lifecycle contract: the owner sets the cover (`SetRoot`) before the first call. Each call cancels
// the cover's running slide or fade first, so the latest call wins. Slides and fades run on real time
// and are linear. The fades (for players who asked for reduced motion) go through a canvas group on
// the cover, added on first use; every call but a fade leaves the cover fully opaque.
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
    // The same two without moving: the cover fades in over the board, or fades out on it and then
    // waits off the board on the side `to`, as after `HideTo`.
    void FadeIn(float time);
    void FadeOutTo(CurtainDirection to, float time);

private:
    // The distance at which the cover is fully off its board.
    float OffDistance() const;
    void Place(float x);
    host::CanvasGroup* Group();

    host::Object* _root = nullptr;
    float _sideOffset = DEFAULT_SIDE_OFFSET;
};
