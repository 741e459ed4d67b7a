#pragma once

#include "host/Color.hpp"
#include "host/Vector2.hpp"

#include <string>

class Board;
class Curtain;
class InGameTimer;
class Splash;

namespace host {
class Image;
class Object;
class Text;
} // namespace host

// Builds the in-game widgets with their artwork, as an authored scene would lay them out, on an
// overlay in reference-resolution units. Each builder makes a complete, wired widget under `parent`;
// the caller still runs the widget's own initialisation (`Board::Initialize`, `Splash::Initialize`,
// `InGameTimer::Initialize`).
class InGameWidgets {
public:
    InGameWidgets() = delete;

    // The side of a board: the picture is shown 950 units wide.
    static constexpr float BOARD_SIDE = 950.0f;
    static constexpr float BOARD_GAP = 40.0f;
    // The boards' centres in the boards' area, and the area's own size in its units.
    static constexpr float BOARD_X = (BOARD_SIDE + BOARD_GAP) * 0.5f;
    static constexpr host::Vector2 BOARDS_SIZE{2.0f * BOARD_SIDE + BOARD_GAP, BOARD_SIDE};
    // One above the other, on an upright screen.
    static constexpr host::Vector2 UPRIGHT_BOARDS_SIZE{BOARD_SIDE, 2.0f * BOARD_SIDE + BOARD_GAP};
    static constexpr host::Vector2 GAUGE_SIZE{1400.0f, 44.0f};
    // A line of the top bar, as tall as a touch target and a little room; an upright bar has two.
    static constexpr float TOP_BAR_HEIGHT = 130.0f;
    // Upright: the buttons' row, the counters' and the gauge's, from the top.
    static constexpr float UPRIGHT_ROWS[] = {TOP_BAR_HEIGHT, 100.0f, 90.0f};
    static constexpr float UPRIGHT_TOP_BAR_HEIGHT = UPRIGHT_ROWS[0] + UPRIGHT_ROWS[1] + UPRIGHT_ROWS[2];
    // The found check mark's tint, a bright green that reads on any picture.
    static constexpr host::Color CHECK_MARK_TINT{0.25f, 1.0f, 0.45f, 1.0f};
    // Nothing interactive comes nearer the safe area's edge than this.
    static constexpr float EDGE_MARGIN = 24.0f;

    // The frame of an in-game screen, laid out by anchors: `screen` is stretched over its parent (the
    // canvas) with a backdrop over the whole window; inside the safe area, a top bar sticks to the top
    // edge and the boards' area fills what is left at the boards' aspect (BOARDS_SIZE units, boards at
    // x = +-BOARD_X), so tokens, taps and screen positions keep working at any window shape.
    struct Frame {
        host::Object* safeArea = nullptr;
        host::Object* topBar = nullptr;
        host::Object* boards = nullptr;
    };
    static Frame BuildFrame(host::Object* screen, host::Color backdrop);
    // Lays the frame out for a landscape screen (as built) or an upright one: the upright bar has three
    // rows and the boards' area has the upright boards' aspect (UPRIGHT_BOARDS_SIZE units, boards
    // at y = +-BOARD_X); the caller moves the boards.
    static void ArrangeFrame(const Frame& frame, bool upright);

    // A board named `name` centred at `position`: picture (takes the touches), check-mark layer,
    // token and debug-marker templates. The board's children are "Picture", "CheckMarks" and
    // "Templates" (inactive); picture and check marks are clipped to the board, so a zoomed picture
    // draws and takes touches only inside it.
    static Board* BuildBoard(host::Object* parent, const std::string& name, host::Vector2 position);
    // A cover over `board` (its last child, so drawn on top), covering it; it swallows touches
    // while it is over the board.
    static Curtain* BuildCurtain(Board& board);
    // The countdown gauge centred at `position`: frame, refill shadow, loss shadow, main bar. Its parts
    // stretch with it, so the caller may anchor it to any width.
    static InGameTimer* BuildTimer(host::Object* parent, host::Vector2 position);
    // A presenter with the in-game messages ("Ready", "Go", "Clear", "Bonus Time", "Game Over",
    // "Hurry Up") and a free-text element, on a line `position.y` above the centre of `parent`, which
    // it covers. Messages come in from beyond the right edge and leave beyond the left one, at any
    // width. `withBand` adds the background band across the whole width and the blocking layer over
    // the whole of `parent`. `scale` sizes the lettering (1: the centre's big messages).
    static Splash* BuildSplash(host::Object* parent, const std::string& name, host::Vector2 position,
                               bool withBand, float scale = 1.0f);

    // The plain pieces the widgets are made of, for the screens that hold them: an empty rectangle,
    // a filled one (taking touches only when asked), and a text that takes none.
    static host::Object* Node(const char* name, host::Object* parent, host::Vector2 position,
                              host::Vector2 size);
    static host::Image* Panel(const char* name, host::Object* parent, host::Vector2 position,
                              host::Vector2 size, host::Color color, bool raycastTarget = false);
    static host::Text* Label(const char* name, host::Object* parent, host::Vector2 position,
                             host::Vector2 size, const std::string& text, int fontSize, host::Color color);
};
