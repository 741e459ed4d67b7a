/*
 * Keeps one zoom and one offset for both boards, so a gesture on either picture moves the two
 * together. Gestures arrive through the listeners set in Attach, are converted to board units and
 * end in Place, which limits and stores the view before Apply writes it to the scene. Throughout,
 * a board point equals the picture point times the zoom, plus the offset.
 */
#include "ingame/BoardZoom.hpp"

#include "content/GameConstants.hpp"
#include "host/Graphic.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Tween.hpp"
#include "ingame/Board.hpp"
#include "ingame/PictureGestures.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

namespace {

host::Object* PictureOf(const Board& board) {
    return board.mainImage()->gameObject();
}

// Board units from the board's centre; the board itself is never zoomed.
host::Vector2 BoardPoint(const Board& board, host::Vector2 screenPoint) {
    return board.gameObject()->InverseTransformPoint(screenPoint);
}

} // namespace

// The listeners capture this object and the board pointers, so both must outlive any gesture that
// can still call them.
void BoardZoom::Attach(Board* left, Board* right, Gate gate) {
    assert(left && right && "the zoom needs both boards");
    _boards = {left, right};
    _gate = std::move(gate);
    for (Board* board : _boards) {
        auto* gestures = PictureOf(*board)->GetComponent<PictureGestures>();
        assert(gestures && "the boards are initialised before the zoom takes their gestures");
        gestures->SetZoomListeners(
            [this, board](host::Vector2 point) { ToggleAt(*board, point); },
            [this, board](host::Vector2 from, host::Vector2 to) { Pan(*board, from, to); },
            [this, board](host::Vector2 centre, float factor) { ZoomAt(*board, centre, factor); });
    }
    Apply();
}

void BoardZoom::ZoomAt(const Board& board, host::Vector2 screenPoint, float factor) {
    // Written as a negated comparison so that a NaN factor is refused along with zero and negative
    // ones.
    if (!Open() || !(factor > 0.0f)) {
        return;
    }
    const host::Vector2 boardPoint = BoardPoint(board, screenPoint);
    // Pins the picture point under the gesture to the board point it has now, so the picture grows
    // around the fingers.
    Place(_zoom * factor, PictureOf(board)->InverseTransformPoint(screenPoint), boardPoint);
}

void BoardZoom::Pan(const Board& board, host::Vector2 from, host::Vector2 to) {
    if (!Open()) {
        return;
    }
    _offset = _offset + (BoardPoint(board, to) - BoardPoint(board, from));
    // The picture's centre is the picture point at the offset.
    Place(_zoom, host::Vector2::zero(), _offset);
}

void BoardZoom::ToggleAt(const Board& board, host::Vector2 screenPoint) {
    if (!Open()) {
        return;
    }
    if (_zoom > 1.0f) {
        Reset();
        return;
    }
    Place(DOUBLE_TAP_ZOOM, PictureOf(board)->InverseTransformPoint(screenPoint),
          BoardPoint(board, screenPoint));
}

// Does not ask the gate, unlike the gestures, so the view can be reset while they are shut out.
void BoardZoom::Reset() {
    Place(1.0f, host::Vector2::zero(), host::Vector2::zero());
}

// Brings the point to the board's centre, or as near as the edge limit in Place allows.
void BoardZoom::Reveal(host::Vector2 picturePoint) {
    if (_zoom > 1.0f) {
        Place(_zoom, picturePoint, host::Vector2::zero());
    }
}

void BoardZoom::Place(float zoom, host::Vector2 picturePoint, host::Vector2 boardPoint) {
    // The zoom is limited before the offset is derived from it, so the pinned point also holds at
    // the zoom limits. At zoom 2, picture x 100 pinned to board x 50 gives offset -150.
    _zoom = std::clamp(zoom, 1.0f, MAX_ZOOM);
    _offset = boardPoint - picturePoint * _zoom;
    if (_boards[0] != nullptr) {
        // No edge of the picture comes inside its board's frame.
        const host::Vector2 slack =
            (PictureOf(*_boards[0])->size() * _zoom - _boards[0]->gameObject()->size()) * 0.5f;
        // A picture 400 wide at zoom 2 on a board 400 wide may shift 200 either way. Negative
        // slack becomes 0, which centres the picture and keeps clamp's bounds in order.
        _offset = {std::clamp(_offset.x, -std::max(slack.x, 0.0f), std::max(slack.x, 0.0f)),
                   std::clamp(_offset.y, -std::max(slack.y, 0.0f), std::max(slack.y, 0.0f))};
    }
    Apply();
}

// Remembers the place in picture coordinates, so later zooms can find it again. A position outside
// both boards leaves nothing followed.
void BoardZoom::Follow(host::Object* mark, host::Vector2 screenPosition) {
    _mark.reset();
    _markBoard = nullptr;
    for (const Board* board : _boards) {
        if (board != nullptr && board->gameObject()->ContainsWorldPoint(screenPosition)) {
            _mark = mark->WeakPtr();
            _markBoard = board;
            _markPoint = PictureOf(*board)->InverseTransformPoint(screenPosition);
        }
    }
}

void BoardZoom::Apply() {
    for (Board* board : _boards) {
        if (board == nullptr) {
            continue;
        }
        // Check marks lie on a separate layer, which needs the same transform to stay over their
        // differences.
        for (host::Object* layer : {PictureOf(*board), board->checkMarkRoot()}) {
            layer->SetLocalScale({_zoom, _zoom});
            layer->SetLocalPosition(_offset);
        }
    }
    // Runs after the layers have moved, because the new position is read through the picture's
    // updated transform.
    if (const std::shared_ptr<host::Object> mark = _mark.lock(); mark && _markBoard != nullptr) {
        const host::Vector2 position = PictureOf(*_markBoard)->TransformPoint(_markPoint);
        mark->SetPosition(position);
        // A mark whose place was pushed out of its board goes with it, rather than float over the
        // other board or the bar.
        if (!_markBoard->gameObject()->ContainsWorldPoint(position)) {
            // Cancelled first, since a running tween could write over the colour set next.
            host::Tween::Cancel(mark.get());
            if (auto* graphic = mark->GetComponent<host::Graphic>()) {
                graphic->SetColor(graphic->color() * content::GameConstants::TRANSPARENT);
            }
            _mark.reset();
        }
    }
}
