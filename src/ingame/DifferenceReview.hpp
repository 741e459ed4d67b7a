#pragma once

#include "host/Component.hpp"
#include "host/Routine.hpp"

#include <functional>
#include <vector>

class Board;
class Curtain;
class InGameState;

namespace host {
class Image;
class Object;
class Text;
} // namespace host

// The failed round laid open after a time over: the curtains part and every difference of the round
// is ringed on both boards, a found one by its own check mark, a missed one by a dashed ring in the
// missed tint. A bar along the top says which is which and holds the close button; a sheet over the
// whole screen swallows every other touch, so nothing the player taps meanwhile counts (no find, no
// wrong mark, no time). Closing draws the curtains again and then tells whoever opened it.
//
// Lifecycle contract: the screen sets the parts (`SetParts`) before first use; the view stays hidden
// until `Open`. `Open` and `Close` each run a routine on this component and are refused while one
// runs or when there is nothing to do. The round itself is left as it was, except that a hint still
// blinking on a missed difference is stilled (its round is over). Missed rings are made on first use,
// one per difference, and kept for the next review.
class DifferenceReview : public host::Component {
public:
    static constexpr const char* MISSED_MARK_NAME = "MissedMark_";

    struct Parts {
        InGameState* state = nullptr;
        Curtain* leftCurtain = nullptr;
        Curtain* rightCurtain = nullptr;
        // The sheet and the bar; inactive while the review is closed.
        host::Object* view = nullptr;
        // "You found 3 of 5".
        host::Text* summary = nullptr;
    };

    void SetParts(const Parts& parts);

    // The boards hold a round whose countdown ran out.
    bool CanOpen() const;
    // Uncovers the boards with the rings; `onClosed` runs once the curtains have closed again.
    bool Open(std::function<void()> onClosed);
    void Close();
    // From `Open` until the curtains have closed again.
    bool isOpen() const { return _open; }
    // Fully open: the curtains are away and the close button answers.
    bool isShown() const { return _open && !_moving; }

    // The missed rings in use on a board, in the order of its differences.
    std::vector<host::Image*> MissedMarks(const Board& board) const;

private:
    struct BoardRings {
        const Board* board = nullptr;
        std::vector<host::Image*> pool;
        std::vector<host::Image*> used;
    };

    host::Routine ProcessOpen();
    host::Routine ProcessClose();
    void RingMissed(BoardRings& rings);
    void Unring(BoardRings& rings);
    host::Image* MissedMark(BoardRings& rings, std::size_t index);

    Parts _parts;
    BoardRings _left;
    BoardRings _right;
    std::function<void()> _onClosed;
    bool _open = false;
    bool _moving = false;
};
