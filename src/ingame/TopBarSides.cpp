/*
 * Places the bar's pieces from stored measurements and two flags, left-handed and upright. Adding
 * a piece, setting the gauge, enabling the bar or turning the screen all end in `Place` or
 * `PlaceGauge`, which work out positions afresh and never from the current ones, so repeating a
 * call does not shift anything.
 */
#include "ingame/TopBarSides.hpp"

#include "content/ComfortSettings.hpp"
#include "host/Object.hpp"

#include <cassert>

void TopBarSides::SetGauge(const Gauge& gauge) {
    assert(gauge.gauge && gauge.clock && "the top bar's sides need the gauge and its clock");
    _gauge = gauge;
    PlaceGauge();
}

void TopBarSides::AddPiece(host::Object* piece, const Spot& landscape, const Spot& upright) {
    assert(piece && "a top bar piece");
    _pieces.push_back({piece, landscape, upright});
    Place(_pieces.back());
}

void TopBarSides::OnEnable() {
    Apply(content::ComfortSettings::LeftHanded());
}

void TopBarSides::Apply(bool leftHanded) {
    _leftHanded = leftHanded;
    for (const Piece& piece : _pieces) {
        Place(piece);
    }
    PlaceGauge();
}

// Keeps the hand last applied; the stored setting is read again only in `OnEnable`.
void TopBarSides::SetUpright(bool upright) {
    _upright = upright;
    Apply(_leftHanded);
}

void TopBarSides::PlaceGauge() const {
    // The bar may be arranged before `SetGauge` has been called.
    if (_gauge.gauge == nullptr) {
        return;
    }
    // Both hands leave the gauge the same width. With left 100, right 300, clock side 40 and gap
    // 10, it runs from 150 to 300 before the right end, or mirrored from 400 to 50 before it.
    const Gauge& g = _gauge;
    const GaugeRoom& room = _upright ? g.upright : g.landscape;
    const float half = g.height * 0.5f;
    if (_leftHanded) {
        g.clock->Pin({1.0f, room.anchorY}, {-g.clockSide * 0.5f, room.y});
        g.gauge->SetAnchors({0.0f, room.anchorY}, {1.0f, room.anchorY},
                            {room.left + room.right, room.y - half}, {-g.clockSide - g.gap, room.y + half});
    } else {
        g.clock->Pin({0.0f, room.anchorY}, {room.left + g.clockSide * 0.5f, room.y});
        g.gauge->SetAnchors({0.0f, room.anchorY}, {1.0f, room.anchorY},
                            {room.left + g.clockSide + g.gap, room.y - half}, {-room.right, room.y + half});
    }
}

void TopBarSides::Place(const Piece& piece) const {
    const Spot& spot = _upright ? piece.upright : piece.landscape;
    if (_leftHanded) {
        // Subtracting the negative offset moves the piece inwards: -60 with a `mirrorLeft` of 100
        // gives 160 from the left edge.
        piece.object->Pin({0.0f, spot.anchorY}, {spot.mirrorLeft - spot.offset.x, spot.offset.y});
    } else {
        piece.object->Pin({1.0f, spot.anchorY}, spot.offset);
    }
}
