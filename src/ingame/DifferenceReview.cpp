/*
 * Shows a finished round again with its missed differences ringed, then covers it and reports
 * back. Opening puts up the view and the rings behind closed curtains before parting them; closing
 * runs the same steps backwards. `_open` spans the whole visit and `_moving` the curtain slides,
 * and together they decide which calls are refused. Rings come from a pool for each board, so a
 * later review uses them again.
 */
#include "ingame/DifferenceReview.hpp"

#include "content/GameConstants.hpp"
#include "host/Image.hpp"
#include "host/Object.hpp"
#include "host/Text.hpp"
#include "host/Tween.hpp"
#include "ingame/Board.hpp"
#include "ingame/BoardCurtains.hpp"
#include "ingame/DifferenceImageToken.hpp"
#include "ingame/InGameArtwork.hpp"
#include "ingame/InGameState.hpp"
#include "ingame/InGameTimer.hpp"
#include "ui/Palette.hpp"

#include <cassert>
#include <string>

namespace {
// The rings fade in while the curtains part.
constexpr float RING_FADE_TIME = 0.3f;
} // namespace

void DifferenceReview::SetParts(const Parts& parts) {
    assert(parts.state && parts.leftCurtain && parts.rightCurtain && parts.view && parts.summary &&
           "the difference review needs the in-game state, both curtains, its view and its summary");
    _parts = parts;
    _parts.view->SetActive(false);
}

bool DifferenceReview::CanOpen() const {
    const InGameState* state = _parts.state;
    // The order matters: the timer is read only when there is a state and it has a round.
    return state != nullptr && state->hasRound() && state->timer()->remainingTime() <= 0.0f;
}

bool DifferenceReview::Open(std::function<void()> onClosed) {
    if (_open || !CanOpen()) {
        return false;
    }
    _onClosed = std::move(onClosed);
    StartCoroutine(ProcessOpen(), "DifferenceReview.ProcessOpen");
    return true;
}

void DifferenceReview::Close() {
    // Also refuses while the curtains move, so a second press cannot start a second closing
    // routine.
    if (!isShown()) {
        return;
    }
    StartCoroutine(ProcessClose(), "DifferenceReview.ProcessClose");
}

std::vector<host::Image*> DifferenceReview::MissedMarks(const Board& board) const {
    // Boards are matched by address; one that has not been reviewed gets an empty list.
    if (_left.board == &board) {
        return _left.used;
    }
    return _right.board == &board ? _right.used : std::vector<host::Image*>{};
}

host::Routine DifferenceReview::ProcessOpen() {
    _open = true;
    _moving = true;
    const InGameState* state = _parts.state;
    _parts.summary->SetText("You found " + std::to_string(state->foundDifference()) + " of " +
                            std::to_string(state->maxDifference()));
    _parts.view->SetActive(true);
    _left.board = state->leftBoard();
    _right.board = state->rightBoard();
    RingMissed(_left);
    RingMissed(_right);
    co_await BoardCurtains::Open(_parts.leftCurtain, _parts.rightCurtain);
    _moving = false;
}

host::Routine DifferenceReview::ProcessClose() {
    _moving = true;
    co_await BoardCurtains::Close(_parts.leftCurtain, _parts.rightCurtain);
    // The rings go only once the curtains cover the boards, so the player does not see them
    // vanish.
    Unring(_left);
    Unring(_right);
    _parts.view->SetActive(false);
    _moving = false;
    _open = false;
    // Moved out first: the listener may open the review again.
    std::function<void()> onClosed = std::move(_onClosed);
    // Both flags are already down by now, so an `Open` from the listener is not refused as still
    // open.
    _onClosed = nullptr;
    if (onClosed) {
        onClosed();
    }
}

void DifferenceReview::RingMissed(BoardRings& rings) {
    const std::vector<DifferenceImageToken*> tokens = rings.board->tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const DifferenceImageToken* token = tokens[i];
        if (token->isChecked()) {
            continue;
        }
        host::Object* checkMark = token->checkMark()->gameObject();
        // A blinking hint would show through the missed ring on the same spot. Only its mark is
        // stilled; the token stays hinted.
        if (token->isHinted()) {
            host::Tween::Cancel(checkMark);
            token->checkMark()->SetColor(token->checkMark()->color() * content::GameConstants::TRANSPARENT);
        }
        // The number of rings in use is the index of the next free one. With differences 1 and 3
        // of five found, pool rings 0, 1 and 2 go to differences 0, 2 and 4, and are named after
        // the differences.
        host::Image* ring = MissedMark(rings, rings.used.size());
        host::Object* object = ring->gameObject();
        object->SetName(MISSED_MARK_NAME + std::to_string(i));
        // Sharing the check mark's parent lets its local position and size be copied unchanged.
        object->SetParent(checkMark->parent(), false);
        object->SetLocalPosition(checkMark->localPosition());
        object->SetSize(checkMark->size());
        object->SetAsLastSibling();
        object->SetActive(true);
        ring->SetColor(Palette::MISSED.WithAlpha(0.0f));
        host::Tween::Alpha(object, 1.0f, RING_FADE_TIME).SetRealtime();
        rings.used.push_back(ring);
    }
}

void DifferenceReview::Unring(BoardRings& rings) {
    // Rings are only switched off; the pool keeps them for the next review.
    for (host::Image* ring : rings.used) {
        host::Tween::Cancel(ring->gameObject());
        ring->gameObject()->SetActive(false);
    }
    rings.used.clear();
}

host::Image* DifferenceReview::MissedMark(BoardRings& rings, std::size_t index) {
    // Grows the pool just far enough to hold `index`. New rings stay inactive until `RingMissed`
    // has placed them.
    while (rings.pool.size() <= index) {
        host::Object* object = host::Object::Create(MISSED_MARK_NAME);
        auto* ring = object->AddComponent<host::Image>();
        ring->SetSprite(InGameArtwork::MissedMark());
        ring->SetRaycastTarget(false);
        object->SetActive(false);
        rings.pool.push_back(ring);
    }
    return rings.pool[index];
}
