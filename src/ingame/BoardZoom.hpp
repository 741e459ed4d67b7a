#pragma once

#include "host/Vector2.hpp"

#include <array>
#include <functional>
#include <memory>

class Board;

namespace host {
class Object;
}

// The zoom of a round's two boards, which always show the same part of the picture: a pinch or the
// wheel zooms both around the picture point under the fingers (1x to MAX_ZOOM), a double tap toggles
// between 1x and DOUBLE_TAP_ZOOM around the tapped point, a drag pans both. The picture and its
// check-mark layer take the same scale and offset on both boards, so patches, debug markers, found
// rings and hints follow the picture and every tap is hit-tested through the picture's transform. The
// picture always fills its board: the offset is held where no edge comes inside the frame. A gesture
// while the gate is shut (a transition, a popup, a round not in play) is ignored.
//
// Lifecycle contract: `Attach` once, after both boards are initialised (their pictures take the
// gestures then); the boards live as long as the zoom. `Reset` before each round's set-up (and
// wherever else the whole picture should show: behind the curtains of a time over).
class BoardZoom {
public:
    static constexpr float MAX_ZOOM = 3.0f;
    static constexpr float DOUBLE_TAP_ZOOM = 2.0f;

    using Gate = std::function<bool()>;

    void Attach(Board* left, Board* right, Gate gate);

    // `factor` multiplies the zoom, around the picture point under `screenPoint` on `board`.
    void ZoomAt(const Board& board, host::Vector2 screenPoint, float factor);
    // Moves the picture under the finger from `from` to `to` on `board`.
    void Pan(const Board& board, host::Vector2 from, host::Vector2 to);
    // Back to 1x when zoomed, else DOUBLE_TAP_ZOOM around the picture point under `screenPoint`.
    void ToggleAt(const Board& board, host::Vector2 screenPoint);
    // 1x, nothing panned.
    void Reset();
    // Pans, keeping the zoom, so that `picturePoint` (the picture's units from its centre) stands at
    // the boards' centre as far as the picture's edges allow: a hint used while zoomed is seen. At 1x
    // the whole picture shows already and nothing moves.
    void Reveal(host::Vector2 picturePoint);
    // Keeps `mark` (a screen-space object) on the picture point it was put on at `screenPosition`
    // while the view moves, when that point lies on a board; the last one asked for is followed. A
    // mark pushed off its board vanishes (its tweens cancelled, its graphic made transparent).
    void Follow(host::Object* mark, host::Vector2 screenPosition);

    float zoom() const { return _zoom; }
    // The picture's centre in its board's units, from the board's centre.
    host::Vector2 offset() const { return _offset; }

private:
    bool Open() const { return _gate && _gate(); }
    // The zoom `zoom` with the picture point `picturePoint` at the board point `boardPoint`, held so
    // that the picture fills its board.
    void Place(float zoom, host::Vector2 picturePoint, host::Vector2 boardPoint);
    void Apply();

    std::array<Board*, 2> _boards{};
    Gate _gate;
    float _zoom = 1.0f;
    host::Vector2 _offset;
    std::weak_ptr<host::Object> _mark;
    const Board* _markBoard = nullptr;
    host::Vector2 _markPoint;
};
