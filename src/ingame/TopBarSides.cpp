/*
 * Places the top bar's pieces and gauge for either hand by pinning them to opposite ends. Pieces
 * and gauge are stored as they are added, so Apply can lay everything out again from the same
 * numbers whenever the bar is enabled.
 */
#include "ingame/TopBarSides.hpp"

#include "content/ComfortSettings.hpp"
#include "host/Object.hpp"

#include <cassert>

void TopBarSides::SetGauge(const Gauge& gauge) {
    assert(gauge.gauge && gauge.clock && "the top bar's sides need the gauge and its clock");
    _gauge = gauge;
    Apply(false);
}

void TopBarSides::AddPiece(host::Object* piece, host::Vector2 offset, float anchorY) {
    assert(piece && "a top bar piece");
    _pieces.push_back({piece, offset, anchorY});
    Place(_pieces.back(), false);
}

void TopBarSides::OnEnable() {
    Apply(content::ComfortSettings::LeftHanded());
}

void TopBarSides::Apply(bool leftHanded) {
    for (const Piece& piece : _pieces) {
        Place(piece, leftHanded);
    }
    // Pieces may be added before the gauge is set; they are placed all the same.
    if (_gauge.gauge == nullptr) {
        return;
    }
    const Gauge& g = _gauge;
    const float half = g.height * 0.5f;
    if (leftHanded) {
        g.clock->Pin({1.0f, 0.5f}, {-g.clockSide * 0.5f, 0.0f});
        // The gauge's width is the same for both hands: the bar's width less left, right,
        // clockSide and gap.
        g.gauge->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f}, {g.left + g.right, -half},
                            {-g.clockSide - g.gap, half});
    } else {
        g.clock->Pin({0.0f, 0.5f}, {g.left + g.clockSide * 0.5f, 0.0f});
        g.gauge->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f}, {g.left + g.clockSide + g.gap, -half},
                            {-g.right, half});
    }
}

void TopBarSides::Place(const Piece& piece, bool leftHanded) const {
    if (leftHanded) {
        // Example: with left 100 and offset.x -40, the piece is pinned at 100 + 40 = 140 from the
        // left end.
        piece.object->Pin({0.0f, piece.anchorY}, {_gauge.left - piece.offset.x, piece.offset.y});
    } else {
        piece.object->Pin({1.0f, piece.anchorY}, piece.offset);
    }
}
