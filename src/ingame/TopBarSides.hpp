#pragma once

#include "host/Component.hpp"
#include "host/Vector2.hpp"

#include <vector>

namespace host {
class Object;
}

// The arrangements of the in-game top bar. For a right-handed player the buttons (pause, hint or
// reward video) and the counters stand at the bar's right end, the clock and gauge left of them; for
// a left-handed player the same pieces stand at its left, right after the in-game banner's corner,
// in mirrored order, and the gauge with its clock takes the right. On an upright screen the bar has
// two rows: the round's title (under the banner) and the buttons above, the gauge and the counters
// below; each row is mirrored the same way.
//
// Lifecycle contract: the screen adds the pieces and the gauge once, while it builds; each is placed
// for a right-handed player on a landscape screen at once. Every time the bar becomes active (the
// in-game screen shown for a game) it takes the stored left-handed setting; `SetUpright` rearranges
// it when the screen turns.
class TopBarSides : public host::Component {
public:
    // Where a piece stands: `offset` from the frame's right edge (`offset.x` negative) at height
    // fraction `anchorY`; left-handed it stands as far from `mirrorLeft` as it stood from the right.
    struct Spot {
        host::Vector2 offset;
        float anchorY = 0.5f;
        float mirrorLeft = 0.0f;
    };
    // The gauge's room on a line at height fraction `anchorY` (plus `y`): it starts `left` from the
    // bar's left end (after the banner's corner, its clock first) and leaves `right` free at the
    // other end for the buttons and counters.
    struct GaugeRoom {
        float left = 0.0f;
        float right = 0.0f;
        float anchorY = 0.5f;
        float y = 0.0f;
    };
    struct Gauge {
        host::Object* gauge = nullptr;
        host::Object* clock = nullptr;
        float clockSide = 0.0f;
        float gap = 0.0f;
        float height = 0.0f;
        GaugeRoom landscape;
        GaugeRoom upright;
    };

    void SetGauge(const Gauge& gauge);
    void AddPiece(host::Object* piece, const Spot& landscape, const Spot& upright);
    void Apply(bool leftHanded);
    void SetUpright(bool upright);

protected:
    void OnEnable() override;

private:
    struct Piece {
        host::Object* object;
        Spot landscape;
        Spot upright;
    };
    void Place(const Piece& piece) const;
    void PlaceGauge() const;

    Gauge _gauge;
    std::vector<Piece> _pieces;
    bool _leftHanded = false;
    bool _upright = false;
};
