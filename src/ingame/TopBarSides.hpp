#pragma once

#include "host/Component.hpp"
#include "host/Vector2.hpp"

#include <vector>

namespace host {
class Object;
}

// The two arrangements of the in-game top bar. For a right-handed player the buttons (pause, hint or
// reward video) and the counters stand at the bar's right end, the clock and gauge left of them; for
// a left-handed player the same pieces stand at its left, right after the in-game banner's corner,
// in mirrored order, and the gauge with its clock takes the right.
//
// Lifecycle contract: the screen adds the pieces and the gauge once, while it builds; each is placed
// for a right-handed player at once. Every time the bar becomes active (the in-game screen shown for
// a game) it takes the stored left-handed setting.
class TopBarSides : public host::Component {
public:
    // The gauge's room: it starts `left` from the bar's left end (after the banner's corner, its clock
    // first) and leaves `right` free at the other end for the buttons and counters.
    struct Gauge {
        host::Object* gauge = nullptr;
        host::Object* clock = nullptr;
        float left = 0.0f;
        float right = 0.0f;
        float clockSide = 0.0f;
        float gap = 0.0f;
        float height = 0.0f;
    };

    void SetGauge(const Gauge& gauge);
    // A piece `offset` from the frame's right edge at height fraction `anchorY` (`offset.x` is
    // negative); left-handed it stands as far from the gauge's `left` start as it stood from the right.
    void AddPiece(host::Object* piece, host::Vector2 offset, float anchorY);
    void Apply(bool leftHanded);

protected:
    void OnEnable() override;

private:
    struct Piece {
        host::Object* object;
        host::Vector2 offset;
        float anchorY;
    };
    void Place(const Piece& piece, bool leftHanded) const;

    Gauge _gauge;
    std::vector<Piece> _pieces;
};
